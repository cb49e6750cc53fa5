#include "app/resources.h"
#include "testlib/testenv.h"

#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <cstdio>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureIsShipped()
    {
        using Accessor = const QPixmap *(*)();
        const Accessor accessors[] = {
            Resources::CancelBtn,   Resources::DefaultBtn,   Resources::DepressBtn,
            Resources::PlusBtn,     Resources::PlusDeprBtn,  Resources::MinusBtn,
            Resources::MinusDeprBtn, Resources::calIcon,     Resources::SCBkg,
            Resources::RemoveIcon,  Resources::msgBoxBkg,    Resources::mainScrnBkg,
            Resources::ActivTitle,  Resources::texBkg3,      Resources::BallLogo,
            Resources::rowHeadingsBkg, Resources::boxNoCheck, Resources::boxWithCheck,
            Resources::ResFinal,    Resources::viewResBtn,   Resources::cautionIcon,
            Resources::StopIcon,    Resources::sandBkg,      Resources::NickelBkg,
            Resources::Vextlogo,    Resources::AboutTxt,     Resources::BUPic_Vext};
        QCOMPARE(int(std::size(accessors)), 27);
        QCOMPARE(Resources::pictureNames().size(), 27);
        for (int i = 0; i < 27; ++i) {
            const QPixmap *p = accessors[i]();
            QVERIFY2(p && !p->isNull(), qPrintable(Resources::pictureNames().at(i)));
            // the accessor answers for its own name
            QCOMPARE(p, Resources::shared().picture(Resources::pictureNames().at(i)));
        }
        // the pictures are drawn with the sizes their places expect
        QCOMPARE(Resources::CancelBtn()->size(), QSize(120, 30));
        QCOMPARE(Resources::StopIcon()->size(), QSize(84, 84));
        QCOMPARE(Resources::PlusBtn()->size(), QSize(22, 22));
        QCOMPARE(Resources::msgBoxBkg()->size(), QSize(458, 184));
        // a face is not blank: its middle is opaque
        QCOMPARE(Resources::DefaultBtn()->toImage().pixelColor(60, 15).alpha(), 255);
    }

    void foundPictureIsLoadedOnce()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("pictures");
        QFile f(dir.path() + "/pictures/Face.svg");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'>"
                "<rect width='10' height='6' fill='red'/></svg>");
        f.close();
        Resources::Cache cache(dir.path());
        const QPixmap *first = cache.picture("Face");
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(10, 6));
        QFile::remove(f.fileName());   // the file is not read again
        QCOMPARE(cache.picture("Face"), first);
        QCOMPARE(cache.pictureLookups(), 1);
    }

    void missingPictureIsLookedUpAgain()
    {
        QTemporaryDir dir;
        Resources::Cache cache(dir.path());
        QVERIFY(!cache.picture("Nowhere"));
        QVERIFY(!cache.picture("Nowhere"));
        QCOMPARE(cache.pictureLookups(), 2);
        // once it appears, the next call finds it
        QDir(dir.path()).mkpath("pictures");
        QVERIFY(Resources::shared().picture("CancelBtn")->save(dir.path() + "/pictures/Nowhere.png"));
        QVERIFY(cache.picture("Nowhere"));
        QCOMPARE(cache.pictureLookups(), 3);
        // a damaged picture file gives nothing and does not crash
        QFile bad(dir.path() + "/pictures/Broken.svg");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("<svg not closed");
        bad.close();
        QVERIFY(!cache.picture("Broken"));
    }

    void dingIsTriedOnce()
    {
        QTemporaryDir dir;
        Resources::Cache cache(dir.path());
        QVERIFY(!cache.ding());
        QFile::copy(":/Ding.wav", dir.path() + "/Ding.wav");   // appears too late
        QVERIFY(!cache.ding());
        QCOMPARE(cache.soundLookups(), 1);

        // a file that is not a sound
        QTemporaryDir dir2;
        QFile junk(dir2.path() + "/Ding.wav");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a wave file at all");
        junk.close();
        Resources::Cache cache2(dir2.path());
        QVERIFY(!cache2.ding());

        // no resources folder at all
        Resources::Cache none(dir.path() + "/missing");
        QVERIFY(!none.ding());
        QVERIFY(none.htmlTemplate().isEmpty());
    }

    void shippedDingIsASound()
    {
        QSoundEffect *s = Resources::Ding();
        QVERIFY(s);
        QCOMPARE(Resources::Ding(), s);
        QCOMPARE(s->source(), QUrl("qrc:/Ding.wav"));
        Resources::playDing();   // silent without an audio device, never fails
    }

    void templateRules()
    {
        QTemporaryDir dir;
        const QByteArray content = "<html>\r\n<head><title>\xc3\xa9</title></head>\n<body>\n";
        QFile f(dir.path() + "/HTMLTmpl.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        Resources::Cache cache(dir.path());
        QCOMPARE(cache.htmlTemplate(), QString::fromUtf8(content));   // line ends as stored
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("changed");
        f.close();
        QCOMPARE(cache.htmlTemplate(), QString::fromUtf8(content));   // not seen until next run
        QCOMPARE(cache.textLookups(), 1);

        QTemporaryDir empty;
        QFile e(empty.path() + "/HTMLTmpl.txt");
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.close();
        QCOMPARE(Resources::Cache(empty.path()).htmlTemplate(), QString());

        // the shipped template opens a document and its body, and closes neither
        const QString t = Resources::HTMLTmpl();
        QVERIFY(t.startsWith("<!DOCTYPE html>"));
        QVERIFY(t.contains("</head>"));
        QVERIFY(t.trimmed().endsWith("<body>"));
        QVERIFY(!t.contains("</body>"));
    }
};

// The usual test start-up, and afterwards a check that the notice sound the tests loaded and
// played went with the application object instead of being left to the end of the process.
int main(int argc, char **argv)
{
    TestSupport::env();
    QPointer<QSoundEffect> sound;
    int rc = 0;
    {
        App app(argc, argv);
        app.Event_Open();
        TestSupport::installDefaultHandler();
        TestResources tc;
        rc = TestSupport::runTests(argc, argv, &tc);
        sound = Resources::Ding();
        if (!sound) {
            std::fprintf(stderr, "FAIL!  : the shipped notice sound did not load\n");
            return 1;
        }
    }
    if (sound) {
        std::fprintf(stderr, "FAIL!  : the notice sound outlived the application object\n");
        return 1;
    }
    if (Resources::Ding()) {
        std::fprintf(stderr, "FAIL!  : the notice sound is still handed out after the application\n");
        return 1;
    }
    return rc;
}
#include "tst_resources.moc"
