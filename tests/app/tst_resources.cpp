#include "app/resources.h"
#include "testlib/testenv.h"

#include <QFile>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {
// Whether the process has the multimedia library loaded.
bool multimediaLoaded()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// Writes an SVG picture of `width` x `height` holding `shapes` as <folder>/pictures/<name>.svg.
bool writeSvgPicture(const QString &folder, const QString &name, int width, int height, const QByteArray &shapes)
{
    QDir(folder).mkpath("pictures");
    QFile f(folder + "/pictures/" + name + ".svg");
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + QByteArray::number(width)
                           + "' height='" + QByteArray::number(height) + "'>" + shapes + "</svg>";
    return f.write(svg) == svg.size();
}

// The name of the player's status ("Null", "Loading", "Ready", "Error").
QByteArray statusName(const QObject *sound)
{
    const QMetaProperty status = sound->metaObject()->property(sound->metaObject()->indexOfProperty("status"));
    return status.enumerator().valueToKey(status.read(sound).toInt());
}
} // namespace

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
        QVERIFY(writeSvgPicture(dir.path(), "Face", 10, 6, "<rect width='10' height='6' fill='red'/>"));
        Resources::Cache cache(dir.path());
        const QPixmap *first = cache.picture("Face");
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(10, 6));
        QFile::remove(dir.path() + "/pictures/Face.svg");   // the file is not read again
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

    // A picture stretched to a place is made once per size, pixel for pixel as a painter
    // stretches it without smoothing, transparent where the picture is, and sized for the screen.
    void stretchedPictureIsMadeOncePerSize()
    {
        QTemporaryDir dir;
        QVERIFY(writeSvgPicture(dir.path(), "Half", 10, 6,
                                "<rect width='5' height='6' fill='#ff0000'/>"
                                "<rect x='5' width='5' height='3' fill='#0000ff'/>"));
        Resources::Cache cache(dir.path());
        const QPixmap *wide = cache.pictureAt("Half", QSize(20, 6));
        QVERIFY(wide);
        QCOMPARE(wide->size(), QSize(20, 6));
        QCOMPARE(cache.pictureAt("Half", QSize(20, 6)), wide);
        const QImage w = wide->toImage();
        QCOMPARE(w.pixelColor(9, 5), QColor(255, 0, 0));
        QCOMPARE(w.pixelColor(10, 0), QColor(0, 0, 255));
        QCOMPARE(w.pixelColor(19, 2), QColor(0, 0, 255));
        QCOMPARE(w.pixelColor(10, 3).alpha(), 0);   // the empty quarter stays see-through
        QCOMPARE(w.pixelColor(19, 5).alpha(), 0);

        // a screen of two device pixels per pixel gets twice the pixels, drawn at the same size
        const QPixmap *sharp = cache.pictureAt("Half", QSize(20, 6), 2.0);
        QVERIFY(sharp && sharp != wide);
        QCOMPARE(sharp->size(), QSize(40, 12));
        QCOMPARE(sharp->deviceIndependentSize(), QSizeF(20, 6));
        QCOMPARE(sharp->toImage().pixelColor(19, 11), QColor(255, 0, 0));
        QCOMPARE(sharp->toImage().pixelColor(20, 0), QColor(0, 0, 255));

        // at its own size it is the picture itself
        QCOMPARE(cache.pictureAt("Half", QSize(10, 6))->toImage(), cache.picture("Half")->toImage());
        QCOMPARE(cache.pictureLookups(), 1);
        QVERIFY(!cache.pictureAt("Nowhere", QSize(20, 6)));
        QVERIFY(!cache.pictureAt("Half", QSize(0, 6)));
    }

    // Pictures read and stretched ahead on the worker thread are the ones handed out later,
    // made once; a name with no picture is looked up again when asked.
    void preloadedPicturesAreHandedOut()
    {
        QTemporaryDir dir;
        QVERIFY(writeSvgPicture(dir.path(), "Face", 12, 4,
                                "<rect width='6' height='4' fill='#00ff00'/>"
                                "<rect x='6' width='6' height='4' fill='#0000ff'/>"));
        QVERIFY(QFile::copy(":/pictures/texBkg3.png", dir.path() + "/pictures/Turf.png"));
        Resources::Cache cache(dir.path());
        cache.preload({{"Face", QSize(24, 4), 1.0}, {"Turf", QSize(), 1.0}, {"Later", QSize(), 1.0}});
        // Turf is already on the way; Face was asked for stretched only, now also as it is
        cache.preload({{"Face", QSize(), 1.0}, {"Turf", QSize(), 1.0}});
        cache.finishPreload();
        QFile::remove(dir.path() + "/pictures/Face.svg");
        QFile::remove(dir.path() + "/pictures/Turf.png");

        // read before the files went
        const QPixmap *wide = cache.pictureAt("Face", QSize(24, 4));
        QVERIFY(wide);
        QCOMPARE(wide->size(), QSize(24, 4));
        QCOMPARE(wide->toImage().pixelColor(11, 2), QColor(0, 255, 0));
        QCOMPARE(wide->toImage().pixelColor(12, 2), QColor(0, 0, 255));
        const QPixmap *face = cache.picture("Face");
        QVERIFY(face);
        QCOMPARE(face->size(), QSize(12, 4));
        QCOMPARE(cache.picture("Turf")->toImage(), Resources::texBkg3()->toImage());
        QCOMPARE(cache.picture("Face"), face);
        QCOMPARE(cache.pictureAt("Face", QSize(24, 4)), wide);

        QVERIFY(!cache.picture("Later"));
        QVERIFY(QFile::copy(":/pictures/texBkg3.png", dir.path() + "/pictures/Later.png"));
        QVERIFY(cache.picture("Later"));

        // a cache may go while its worker still reads
        Resources::Cache busy(":/");
        QList<Resources::Cache::Wanted> all;
        for (const QString &name : Resources::pictureNames())
            all.append({name, QSize(300, 200), 1.0});
        busy.preload(all);
    }

    // A picture stored at the size it is drawn is handed out as stored, whether read ahead or
    // asked for; at any other size the picture itself is stretched.
    void pictureStoredAtItsSizeIsTakenAsItIs_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::newRow("asked for") << false;
        QTest::newRow("read ahead") << true;
    }

    void pictureStoredAtItsSizeIsTakenAsItIs()
    {
        QFETCH(bool, readAhead);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("pictures");
        QImage red(10, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.path() + "/pictures/Half.png"));
        QImage blue(20, 6, QImage::Format_RGB32);   // not what stretching would give: it shows where it came from
        blue.fill(Qt::blue);
        QVERIFY(blue.save(dir.path() + "/pictures/Half@20x6.png"));
        QVERIFY(blue.save(dir.path() + "/pictures/Half@30x6.png"));   // stored at the wrong size: not used

        Resources::Cache cache(dir.path());
        if (readAhead) {
            cache.preload({{"Half", QSize(20, 6), 1.0}, {"Half", QSize(15, 3), 1.0}});
            cache.finishPreload();
        }
        const QPixmap *stored = cache.pictureAt("Half", QSize(20, 6));
        QVERIFY(stored);
        QCOMPARE(stored->toImage().pixelColor(19, 5), QColor(Qt::blue));
        QCOMPARE(cache.pictureLookups(), 0);   // the picture itself was not needed
        QCOMPARE(cache.pictureAt("Half", QSize(15, 3))->toImage().pixelColor(14, 2), QColor(Qt::red));
        QCOMPARE(cache.pictureAt("Half", QSize(10, 3), 3.0)->toImage().pixelColor(29, 8), QColor(Qt::red));
    }

    // The program's pictures stored at a drawn size are the very pixels the stretch would give.
    void shippedPicturesAtTheirSizeAreTheStretch()
    {
        const QStringList stored = QDir(":/pictures").entryList({"*@*x*.png"});
        QVERIFY(!stored.isEmpty());
        const QRegularExpression name(R"(^(\w+)@(\d+)x(\d+)\.png$)");
        for (const QString &file : stored) {
            const QRegularExpressionMatch m = name.match(file);
            QVERIFY2(m.hasMatch(), qPrintable(file));
            const QSize size(m.captured(2).toInt(), m.captured(3).toInt());
            const QImage picture = Resources::shared().picture(m.captured(1))->toImage();
            QVERIFY2(picture.size() != size, qPrintable(file));
            QCOMPARE(QImage(":/pictures/" + file).convertToFormat(QImage::Format_RGB32),
                     Resources::stretchPicture(picture, size).convertToFormat(QImage::Format_RGB32));
            QCOMPARE(Resources::shared().pictureAt(m.captured(1), size)->toImage().convertToFormat(QImage::Format_RGB32),
                     Resources::stretchPicture(picture, size).convertToFormat(QImage::Format_RGB32));
        }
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

    // The multimedia libraries come with the first sound, not with the program.
    void shippedDingIsASound()
    {
        QVERIFY(!multimediaLoaded());
        QObject *s = Resources::Ding();
        QVERIFY(s);
        QVERIFY(multimediaLoaded());
        QCOMPARE(Resources::Ding(), s);
        QCOMPARE(s->property("source").toUrl(), QUrl("qrc:/Ding.wav"));
        Resources::playDing();   // silent without an audio device, never fails
        Resources::settleSound();
        QCOMPARE(statusName(s), QByteArray("Ready"));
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
    QPointer<QObject> sound;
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
