#include "app/globals2.h"
#include "entry/app.h"
#include "store/prefs.h"
#include "support/expreporterscrn.h"
#include "support/moderrors.h"
#include "testlib/testenv.h"
#include "ui/newmrwbtn.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QTextEdit>
#include <QTimer>

// A window whose handlers fail the way a program fault would.
class FaultyWindow : public QWidget
{
public:
    int presses = 0;
    int keys = 0;
    bool throwStd = false;
protected:
    void mousePressEvent(QMouseEvent *) override
    {
        ++presses;   // state reached before the fault stays
        if (throwStd)
            throw std::runtime_error("unknown kind");
        QWidget *missing = nullptr;
        modErrors::notNil(missing, "no course in use")->show();
    }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the report shown and leaves the reporter with Ignore.
std::function<void(QDialog *)> readReport(QString *report, QString *version)
{
    return [report, version](QDialog *d) {
        auto *r = qobject_cast<expReporterScrn *>(d);
        QVERIFY(r);
        *report = r->errFld()->toPlainText();
        *version = r->errVersTxt()->text();
        QTest::mouseClick(r->windowHandle(), Qt::LeftButton, {},
                          r->ignoreBtn()->geometry().center());
    };
}
} // namespace

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void openSetsUpTheRun()
    {
        App *app = App::instance();
        QVERIFY(app);
        QVERIFY(app->r);
        QVERIFY(app->isNewLaunch);
        // The floors below the entry see the same run.
        AppSession *run = AppSession::current();
        QCOMPARE(run, static_cast<AppSession *>(app));
        QCOMPARE(run->randomGenerator(), app->r);
        QVERIFY(run->newLaunch());
        QVERIFY(app->quitOnLastWindowClosed());
        QVERIFY(Globals2::gPrefs);
        QCOMPARE(Globals2::gColorList.size(), 9);
    }

    void nameAndVersion()
    {
        App *app = App::instance();
        QVERIFY(!app->Version().isEmpty());
        QCOMPARE(app->getNameAndVers(), "Tolvane v." + app->Version() + " ");
        QVERIFY(app->LongVersion().contains(app->Version()));
        QVERIFY(app->NonReleaseVersion() >= 1);
    }

    // The font configuration is read beside the application object's start: the texts then
    // find the system's fonts as they would have found them themselves.
    void fontsAreFoundAfterTheStart()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        QVERIFY(families.contains(QFontInfo(QApplication::font()).family()));
        QLabel label(QStringLiteral("Golfers"));
        QVERIFY(label.sizeHint().width() > label.fontMetrics().horizontalAdvance(QStringLiteral("Golfer")));
    }

    void reportText()
    {
        QCOMPARE(App::reportText(std::make_exception_ptr(std::runtime_error("x"))), QString("Error: \n"));
        const QString r = App::reportText(std::make_exception_ptr(EndException()));
        QVERIFY(r.startsWith("Error: EndException\n"));
        QVERIFY(!r.endsWith('\n'));
    }

    void errorInAHandlerIsReportedAndTheProgramGoesOn()
    {
        FaultyWindow w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString report, version;
        TestSupport::Prompts prompts;
        prompts.pushDialog(readReport(&report, &version));

        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));

        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.seen().size(), 1);
        QCOMPARE(prompts.seen().first().name, QString("expReporterScrn"));
        const QStringList lines = report.split('\n');
        QCOMPARE(lines.first(), QString("Error: NilObjectException"));
        QVERIFY2(lines.contains("FaultyWindow::mousePressEvent(QMouseEvent*)"), qPrintable(report));
        QCOMPARE(lines.at(lines.size() - 3), App::instance()->Version());
        QCOMPARE(lines.at(lines.size() - 2),
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(lines.last(), QString(" *Please feel free to add your comments."));
        QCOMPARE(version, App::instance()->getNameAndVers());

        // the window keeps its state and goes on working
        QCOMPARE(w.presses, 1);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(w.keys, 1);
    }

    void errorOfAnUnknownKindWithoutStack()
    {
        FaultyWindow w;
        w.throwStd = true;
        w.resize(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString report, version;
        TestSupport::Prompts prompts;
        prompts.pushDialog(readReport(&report, &version));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        // "Error: ", an empty stack line, then the version
        QVERIFY2(report.startsWith("Error: \n\n" + App::instance()->Version() + "\n"), qPrintable(report));
    }

    void errorInATimerSlotIsReported()
    {
        TestSupport::Prompts prompts;
        QString report, version;
        prompts.pushDialog(readReport(&report, &version));
        bool ranAfter = false;
        QTimer::singleShot(0, [] { throw OutOfBoundsException("hole 19"); });
        QTimer::singleShot(5, [&] { ranAfter = true; });
        QTRY_VERIFY(ranAfter);
        QVERIFY(report.startsWith("Error: OutOfBoundsException\n"));
    }

    void settingsAreWrittenAtQuitOnlyWhenDirty()
    {
        Prefs *p = Globals2::gPrefs;
        const QString path = Prefs::prefsFilePath();
        const QByteArray before = readAll(path);
        QVERIFY(!before.isEmpty());   // written with the defaults at start-up

        p->prMinScores = 9;           // changed but not marked
        p->prefsDirty = false;
        App::instance()->Event_Close();
        QCOMPARE(readAll(path), before);

        p->prefsDirty = true;
        App::instance()->Event_Close();
        QVERIFY(readAll(path) != before);
        Prefs reread;
        QCOMPARE(reread.prMinScores, qint64(9));
        QVERIFY(!p->prefsDirty);
    }

    // The settings file is read and written below the windows; the application tells the user.
    void settingsTroubleIsToldByTheApplication()
    {
        const QString path = Prefs::prefsFilePath();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x05\x00");   // ends inside the first field
        f.close();
        {
            TestSupport::Prompts prompts;
            App::instance()->Event_Open();
            QCOMPARE(prompts.messages(), QStringList{"There was an error reading the preferences."});
            QCOMPARE(prompts.seen().first().explanation, QStringLiteral("Preferences will not be available."));
            QVERIFY(prompts.seen().first().isStop);
        }
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));   // a folder where the file should be: it cannot be written
        {
            TestSupport::Prompts prompts;
            Globals2::gPrefs->prefsDirty = true;
            App::instance()->Event_Close();
            QCOMPARE(prompts.messages(), QStringList{"There was an error writing the preferences."});
            QCOMPARE(prompts.seen().first().explanation, QStringLiteral("Changes were not saved."));
        }
        QVERIFY(QDir().rmdir(path));
    }

    // A damaged settings file is told at the start that finds it and repaired by that run's quit,
    // also when nothing was changed meanwhile: the next start reads the repaired file without a
    // word, and the damaged bytes are kept beside it.
    void damagedSettingsAreToldOnce_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("cut short in the first field") << QByteArray("\x05\x00\x00\x00ab", 6);
        QTest::newRow("bytes after the last field") << Globals2::gPrefs->toBytes() + QByteArray(3, 'z');
    }
    void damagedSettingsAreToldOnce()
    {
        QFETCH(QByteArray, damaged);
        const QString path = Prefs::prefsFilePath();
        QFile::remove(Prefs::damagedCopyPath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(damaged), damaged.size());
        f.close();
        QList<QStringList> told;   // what each run said, from its start to its quit
        for (int run = 0; run < 3; ++run) {
            TestSupport::Prompts prompts;
            App::instance()->Event_Open();
            App::instance()->Event_Close();
            told << prompts.messages();
        }
        QCOMPARE(told, (QList<QStringList>{{"There was an error reading the preferences."}, {}, {}}));
        QCOMPARE(readAll(Prefs::damagedCopyPath()), damaged);
        QCOMPARE(readAll(path), Globals2::gPrefs->toBytes());
    }
};

TOLVANE_TEST_MAIN(TestApp)
#include "tst_app.moc"
