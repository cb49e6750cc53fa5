/*
 * Carries out the export and import commands, reporting every result to the user. Export looks up
 * the stored course by its id and parses its own generated document back as a check. Only then
 * does it ask for a save path and write the file. Import asks for a file and turns away oversized
 * ones before reading. It then parses the bytes, turns the values into a record and inserts it
 * through the course library, mapping each write outcome to a message. Neither command keeps state
 * between calls; both share only the start folder.
 */
#include "courses/impexpcoursecmds.h"

#include "app/filetypes1.h"
#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/impexpcourse.h"
#include "store/coursestore.h"
#include "store/dbctrl.h"
#include "store/prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ImpExpCourse {

namespace {

const QString kFormatHelp = QStringLiteral("If you created this file, please contact Merrowind for assistance.");

QString startFolder()
{
    // gPrefs is checked because it may be null. A null preferences object or an empty location
    // falls back to the home folder.
    const QString loc = Globals2::gPrefs ? Globals2::gPrefs->prHTMLLoc : QString();
    // Native separators become '/' so that the u'/' appended by the export command joins the
    // folder and file name correctly on every platform.
    return loc.isEmpty() ? QDir::homePath() : QDir::fromNativeSeparators(loc);
}

} // namespace

// ---- commands -------------------------------------------------------------------------------

void exportCrs(const QString &courseID)
{
    bool isNumber = false;
    // Surrounding blanks are dropped, so " 12 " reads as 12. Text that is no number, and ids of 0
    // or below, skip the lookup entirely and reach the error message as a missing course.
    const qint64 id = courseID.trimmed().toLongLong(&isNumber);
    const std::optional<CourseRecord> course =
        isNumber && id > 0 ? CourseStore::library().course(id) : std::nullopt;
    if (!course) {
        Globals2::gShowMsg(true, QStringLiteral("There was a problem getting the data for the course to be exported."),
                           QStringLiteral("Please check this course data then try again."));
        return;
    }
    // A file that no copy of the program would import is no export: say so before asking where.
    QString why;
    // Passing nullptr for the values means only the status and the reason are wanted. A course
    // whose own document fails the reader is refused before any dialog opens.
    if (parseCourseXml(courseXml(*course), nullptr, &why) != ReadStatus::Ok) {
        Globals2::gShowMsg(true, QStringLiteral("The Course File could not be written."),
                           QStringLiteral("This course cannot be carried in a Course File: ") + why + u'.');
        return;
    }
    // The suggested name, with the start folder in front, is passed in the request's directory
    // field.
    const QString suggested = startFolder() + u'/' + suggestedFileName(course->name);

    Modal::Request req;
    req.kind = Modal::Kind::SaveFile;
    req.title = QStringLiteral("Export Course");
    req.message = QStringLiteral("Save the exported Course File");
    req.directory = suggested;
    req.filter = FileTypes1::CrsData().filter();
    const Modal::Answer a = Modal::ask(req);
    // An empty path counts as a cancel, just like a refused dialog.
    if (!a.accepted || a.path.isEmpty())
        return;

    QString error;
    if (!writeCourseFile(a.path, *course, &error)) {
        Globals2::gShowMsg(true, QStringLiteral("The Course File could not be written."),
                           QDir::toNativeSeparators(a.path) + QStringLiteral(": ") + error);
        return;
    }
    Globals2::gShowMsg(false, QStringLiteral("The Course File was successfully exported."),
                       QStringLiteral("This course can now be imported from another copy of Vext"));
}

bool importCourse()
{
    const QString path = Modal::openFile(QStringLiteral("Select a Course File"), startFolder(), FileTypes1::CrsData().filter());
    if (path.isEmpty())
        return false;

    QFile f(path);
    // The size is checked before opening, so an oversized file is never read. A file that does not
    // exist has size 0, so it passes here and the open below reports it.
    if (QFileInfo(path).size() > kMaxFileSize) {
        Globals2::gShowMsg(true, QStringLiteral("This file is not a Vext Course File."), kFormatHelp);
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        Globals2::gShowMsg(true, QStringLiteral("The Course File could not be opened."), f.errorString());
        return false;
    }
    // Reading at most one byte past the limit keeps the buffer bounded even if the file grew after
    // the size check.
    const QByteArray xml = f.read(kMaxFileSize + 1);
    f.close();

    CourseValues values;
    // The values are filled only on Ok, and each of the three statuses ends in its own case.
    switch (parseCourseXml(xml, &values)) {
    case ReadStatus::NotXml:
        Globals2::gShowMsg(true, QStringLiteral("This file does not appear to be a properly formatted XML file."),
                           kFormatHelp);
        return false;
    case ReadStatus::NotCourseFile:
        Globals2::gShowMsg(true, QStringLiteral("This file is not a Vext Course File."), kFormatHelp);
        return false;
    case ReadStatus::Ok:
        break;
    }

    CourseRecord course = courseRecord(values);   // a new id: never one stored rows still name
    const Sql::WriteOutcome outcome = CourseStore::library().insert(course);
    switch (outcome.kind()) {
    case Sql::WriteOutcome::Kind::Written:
        return true;
    case Sql::WriteOutcome::Kind::NoNewId:
        // A NoNewId outcome without text gets the short message alone; with text, the details are
        // shown beneath it.
        if (outcome.text().isEmpty())
            Modal::message(QStringLiteral("Unable to create a new record."));
        else
            Globals2::gShowMsg(true, QStringLiteral("Unable to create a new record."), outcome.text());
        return false;
    // The remaining failure kinds share one message built from errorText().
    case Sql::WriteOutcome::Kind::Gone:
    case Sql::WriteOutcome::Kind::Failed:
    case Sql::WriteOutcome::Kind::NotOpen:
        break;
    }
    Modal::message(outcome.errorText());
    return false;
}

} // namespace ImpExpCourse
