/*
 * Converts a course to and from an XML file with one root element and one data element. Every
 * column of a CourseRecord is an attribute of the data element, named by attributeNames. On
 * writing, attributeTexts lines the record's fields up with those names, xmlSafe strips characters
 * XML cannot hold, and QSaveFile replaces the target file in one commit. On reading,
 * parseCourseXml scans the stream, takes the attributes of the root's first child, and checks each
 * through convert into CourseValues. courseRecord then maps those values back into a record, and
 * insertCourse stores it under a new id.
 */
#include "courses/impexpcourse.h"

#include "store/coursestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace ImpExpCourse {

namespace {

// The root name is compared case-insensitively on reading; the data element's name is only
// written, never checked.
const QString kRootName = QStringLiteral("VextCourse");
const QString kDataName = QStringLiteral("cData");

enum class Kind { Text, UserRating, Rating, Slope, HoleList };

// Prefix matches let TeeRating1..5 and the other tee columns share one kind; URating must match
// exactly, and every other name is plain text.
Kind kindOf(const QString &name)
{
    if (name == QLatin1String("URating"))
        return Kind::UserRating;
    if (name.startsWith(QLatin1String("TeeRating")))
        return Kind::Rating;
    if (name.startsWith(QLatin1String("TeeSlope")))
        return Kind::Slope;
    if (name.startsWith(QLatin1String("TeePars")) || name.startsWith(QLatin1String("TeeRanks")))
        return Kind::HoleList;
    return Kind::Text;
}

// An empty view counts as digits, so callers decide for themselves whether empty is allowed.
bool isDigits(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

// An optional sign and digits only, within 64 bits (the conversion refuses anything beyond).
bool readInteger(const QString &text, qint64 *out)
{
    QStringView digits(text);
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+'))
        digits = digits.mid(1);
    // The 19-digit cap rejects overlong input before conversion; toLongLong's own flag still
    // catches 19-digit values beyond the 64-bit range. For example, "-12" passes as "12" and
    // converts with its sign to -12.
    if (digits.isEmpty() || digits.size() > 19 || !isDigits(digits))
        return false;
    bool ok = false;
    *out = text.toLongLong(&ok);
    return ok;
}

// A plain decimal number as the database writes it ("71.35", "72", "-1.5", "7e1" included).
bool readNumber(const QString &text, double *out)
{
    // The length cap and the character filter run before conversion; QLocale::c() keeps '.' as the
    // decimal point whatever the system locale is.
    if (text.size() > 64)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == '.' || u == '-' || u == '+' || u == 'e' || u == 'E'))
            return false;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// Empty (a tee without data) or 18 values, each empty or a whole number of at most two digits.
bool isHoleList(const QString &text)
{
    if (text.isEmpty())
        return true;
    // 17 commas give 18 parts; an empty part passes isDigits, so a single hole may be blank.
    const QStringList parts = text.split(u',');
    if (parts.size() != 18)
        return false;
    for (const QString &p : parts)
        if (p.size() > 2 || !isDigits(p))
            return false;
    return true;
}

// Checks and converts one attribute; false when the value cannot be a course's.
bool convert(const QString &name, const QString &text, QVariant *out, QString *why)
{
    // The length limit applies to every kind before any other test.
    if (text.size() > kMaxValueLength) {
        *why = name + QStringLiteral(" is too long");
        return false;
    }
    switch (kindOf(name)) {
    case Kind::Text:
        *out = text.isNull() ? QString(QLatin1String("")) : text;
        return true;
    case Kind::HoleList:
        if (!isHoleList(text)) {
            *why = name + QStringLiteral(" is not a list of 18 holes");
            return false;
        }
        *out = text.isNull() ? QString(QLatin1String("")) : text;
        return true;
    case Kind::UserRating: {
        qint64 v = 0;
        // URating has no empty case: a missing or empty value fails readInteger and the file is
        // refused.
        if (!readInteger(text, &v) || v < 1 || v > 10) {
            *why = name + QStringLiteral(" is not a rating from 1 to 10");
            return false;
        }
        *out = v;
        return true;
    }
    case Kind::Rating: {
        double v = 0.0;
        // An empty rating is not refused; it is stored as 0.0, and an empty slope likewise as 0.
        if (!text.isEmpty() && !readNumber(text, &v)) {
            *why = name + QStringLiteral(" is not a number");
            return false;
        }
        *out = v;
        return true;
    }
    case Kind::Slope: {
        qint64 v = 0;
        if (!text.isEmpty() && !readInteger(text, &v)) {
            *why = name + QStringLiteral(" is not a whole number");
            return false;
        }
        *out = v;
        return true;
    }
    }
    return false;
}

// The text without the characters an XML 1.0 file cannot hold at all (control characters
// other than tab and line breaks, unpaired surrogates, U+FFFE and U+FFFF): written as they
// are, they would make a file that no reader accepts.
QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            continue;
        } else if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF)) {
            out += c;
        }
    }
    return out;
}

} // namespace

const QStringList &attributeNames()
{
    // Built once: 8 course names, then 5 names for each of 5 tees (TeeColor1..TeeRanks1, then
    // TeeColor2, and so on), then CrsNotes, 34 in all. Writing and reading both depend on this
    // order.
    static const QStringList names = [] {
        QStringList n{QStringLiteral("Name"), QStringLiteral("Street"), QStringLiteral("City"),
                      QStringLiteral("State"), QStringLiteral("Zip"), QStringLiteral("WebSite"),
                      QStringLiteral("PhoneNo"), QStringLiteral("URating")};
        for (int t = 1; t <= 5; ++t)
            for (const char *p : {"TeeColor", "TeeRating", "TeeSlope", "TeePars", "TeeRanks"})
                n << QString::fromLatin1(p) + QString::number(t);
        n << QStringLiteral("CrsNotes");
        return n;
    }();
    return names;
}

// ---- writing --------------------------------------------------------------------------------

QString suggestedFileName(const QString &courseName)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString clean;
    clean.reserve(courseName.size());
    // Path separators, wildcard characters, control characters and DEL are dropped, so "Pine: Old"
    // becomes "Pine Old.xml"; an empty name yields ".xml".
    for (QChar c : courseName)
        if (!forbidden.contains(c) && c.unicode() >= 32 && c.unicode() != 127)
            clean += c;
    return clean.trimmed() + QStringLiteral(".xml");
}

namespace {

// The attributes' texts of a course, in the order of attributeNames().
QStringList attributeTexts(const CourseRecord &c)
{
    // These must follow attributeNames() index for index, because courseXml pairs the two lists by
    // position.
    QStringList t{c.name, c.street, c.city, c.state, c.zip, c.webSite, c.phoneNo, QString::number(c.uRating)};
    for (const CourseTeeRecord &tee : c.tees)
        t << tee.color << tee.rating.toString() << tee.slope.toString() << tee.pars << tee.ranks;
    t << c.notes;
    return t;
}

} // namespace

QByteArray courseXml(const CourseRecord &course)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(kRootName);
    w.writeStartElement(kDataName);
    const QStringList &names = attributeNames();
    const QStringList texts = attributeTexts(course);
    for (qsizetype i = 0; i < names.size(); ++i)
        w.writeAttribute(names.at(i), xmlSafe(texts.at(i)));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool writeCourseFile(const QString &path, const CourseRecord &course, QString *error)
{
    // Until commit succeeds, an existing file at path is left untouched; cancelWriting discards
    // the partial write.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray xml = courseXml(course);
    if (f.write(xml) != xml.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

// ---- reading --------------------------------------------------------------------------------

ReadStatus parseCourseXml(const QByteArray &xml, CourseValues *values, QString *why)
{
    QString reason;
    // Every structural refusal reports NotCourseFile; only a stream error yields NotXml.
    auto refuse = [&](const QString &r) {
        if (why)
            *why = r;
        return ReadStatus::NotCourseFile;
    };
    // The size is checked before any parsing.
    if (xml.size() > kMaxFileSize)
        return refuse(QStringLiteral("the file is too large"));

    QXmlStreamReader r(xml);
    int depth = 0;
    bool rootSeen = false;
    bool dataSeen = false;
    bool otherContent = false;
    QXmlStreamAttributes dataAttrs;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            // Course files never carry a document type; entity declarations are not ours to expand.
            return refuse(QStringLiteral("the file declares a document type"));
        case QXmlStreamReader::EntityReference:
            return refuse(QStringLiteral("the file uses entities"));
        case QXmlStreamReader::StartElement:
            ++depth;
            // Only the first element at depth 2 is taken, and only if no text has preceded it;
            // deeper or later elements are read past and ignored.
            if (depth == 1) {
                rootSeen = true;
                if (r.qualifiedName().compare(kRootName, Qt::CaseInsensitive) != 0)
                    return refuse(QStringLiteral("the root element is not VextCourse"));
            } else if (depth == 2 && !dataSeen && !otherContent) {
                // The root's first child is the course, whatever its name.
                dataSeen = true;
                dataAttrs = r.attributes();
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Whitespace may stand before the data element in a hand-edited file; text may not.
            if (depth == 1 && !dataSeen && !r.isWhitespace())
                otherContent = true;
            break;
        default:
            break;
        }
    }
    // A malformed stream is reported only after the loop, so a DTD or entity met earlier is
    // refused as a course-file problem instead.
    if (r.hasError()) {
        if (why)
            *why = r.errorString();
        return ReadStatus::NotXml;
    }
    if (!rootSeen)
        return refuse(QStringLiteral("the file has no root element"));
    if (!dataSeen)
        return refuse(QStringLiteral("the file holds no course data"));

    CourseValues out;
    // Attributes not in attributeNames are ignored, and missing ones are converted as empty text.
    // values is written only when every attribute passes.
    for (const QString &name : attributeNames()) {
        QVariant v;
        if (!convert(name, dataAttrs.value(name).toString(), &v, &reason))
            return refuse(reason);
        out.insert(name, v);
    }
    if (values)
        *values = out;
    return ReadStatus::Ok;
}

CourseRecord courseRecord(const CourseValues &values)
{
    CourseRecord c;
    auto text = [&](const QString &name) { return values.value(name).toString(); };
    c.name = text(QStringLiteral("Name"));
    c.street = text(QStringLiteral("Street"));
    c.city = text(QStringLiteral("City"));
    c.state = text(QStringLiteral("State"));
    c.zip = text(QStringLiteral("Zip"));
    c.webSite = text(QStringLiteral("WebSite"));
    c.phoneNo = text(QStringLiteral("PhoneNo"));
    // A missing key yields a null QVariant, so text fields become empty and uRating becomes 0.
    c.uRating = values.value(QStringLiteral("URating")).toLongLong();
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        CourseTeeRecord &t = c.tees[size_t(i)];
        t.color = text(QStringLiteral("TeeColor") + n);
        t.rating = values.value(QStringLiteral("TeeRating") + n);
        t.slope = values.value(QStringLiteral("TeeSlope") + n);
        t.pars = text(QStringLiteral("TeePars") + n);
        t.ranks = text(QStringLiteral("TeeRanks") + n);
    }
    c.notes = text(QStringLiteral("CrsNotes"));
    return c;
}

bool insertCourse(QSqlDatabase db, qint64 newId, const CourseValues &values, QSqlError *error)
{
    CourseRecord c = courseRecord(values);
    // The id comes from the caller and replaces whatever the values imply; error is filled only on
    // failure and only when it is given.
    c.id = newId;
    const Sql::WriteOutcome out = CourseStore(db).insert(c);
    if (!out && error)
        *error = out.error();
    return out.ok();
}

} // namespace ImpExpCourse
