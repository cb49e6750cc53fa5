/*
 * Exercises the about window through its single shared instance: its fixed geometry, colours and
 * version text, that a close destroys it and the next instance() call builds a new one, and that a
 * mouse release, not a press, closes it. PictureCanvas is tested apart from the window by handing
 * it a pixmap provider and rendering it over white, so any pixel the canvas leaves unpainted reads
 * back as white.
 */
#include "entry/app.h"
#include "support/aboutscrn.h"
#include "testlib/testenv.h"

#include <QLabel>
#include <QPainter>
#include <QTextEdit>

namespace {
// A picture whose left half is red and right half blue.
QPixmap halves(int w, int h, Qt::Orientation split)
{
    QPixmap pic(w, h);
    QPainter p(&pic);
    if (split == Qt::Horizontal) {
        p.fillRect(0, 0, w / 2, h, Qt::red);
        p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
    } else {
        // With a vertical split the top half is green and the bottom yellow; the lower part takes
        // any odd row, so h=101 gives 50 green rows and 51 yellow.
        p.fillRect(0, 0, w, h / 2, Qt::green);
        p.fillRect(0, h / 2, w, h - h / 2, Qt::yellow);
    }
    return pic;
}

QImage painted(QWidget *canvas)
{
    QImage img(canvas->size(), QImage::Format_ARGB32);
    // Only DrawChildren is passed, so the widget's own background is not drawn and the white fill
    // shows wherever the widget paints nothing.
    img.fill(Qt::white);
    canvas->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}
} // namespace

class TestAboutScrn : public QObject
{
    Q_OBJECT
private slots:
    void layoutAndVersion()
    {
        AboutScrn *w = AboutScrn::instance();
        w->show();
        QCOMPARE(w->objectName(), QStringLiteral("AboutScrn"));
        QCOMPARE(w->windowTitle(), QStringLiteral("About"));
        QCOMPARE(w->size(), QSize(378, 260));
        QVERIFY(!w->isModal());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0xF5, 0xE2, 0xCF));
        QCOMPARE(w->logoCnv->geometry(), QRect(20, 13, 160, 80));
        QCOMPARE(w->Canvas1->geometry(), QRect(192, 13, 166, 80));
        QCOMPARE(w->versLbl->geometry(), QRect(53, 97, 272, 31));
        QCOMPARE(w->TextArea1->geometry(), QRect(20, 140, 338, 100));
        QVERIFY(w->TextArea1->isReadOnly());
        QCOMPARE(w->TextArea1->toPlainText().count(u'\n'), 4);   // five lines of credits
        QCOMPARE(w->versLbl->text().section(u'\n', 0, 0),
                 QStringLiteral("Version: ") + App::instance()->Version() + u'('
                     + QString::number(App::instance()->NonReleaseVersion()) + u')');
        QVERIFY(w->versLbl->text().section(u'\n', 1, 1).contains(QStringLiteral("Copyright")));
        // The build number follows the version in brackets with no space between, and a zero is
        // still printed, as the second case shows.
        QCOMPARE(AboutScrn::versionText("2.1.0", 4).section(u'\n', 0, 0), QStringLiteral("Version: 2.1.0(4)"));
        QCOMPARE(AboutScrn::versionText("2.1.0", 0).section(u'\n', 0, 0), QStringLiteral("Version: 2.1.0(0)"));

        // The pictures are drawn: the logo canvas is not blank.
        const QImage logo = painted(w->logoCnv);
        QVERIFY(logo.pixel(80, 40) != logo.pixel(0, 0) || logo.pixel(40, 20) != logo.pixel(0, 0));
        w->close();
    }

    void oneWindowMadeAnewAfterClosing()
    {
        QPointer<AboutScrn> first = AboutScrn::instance();
        first->show();
        QCOMPARE(AboutScrn::instance(), first.data());
        first->close();
        // close() must destroy the window; QTRY_VERIFY polls because the deletion may only happen
        // once control returns to the event loop.
        QTRY_VERIFY(first.isNull());
        AboutScrn *second = AboutScrn::instance();
        QVERIFY(second);
        QVERIFY(!second->versLbl->text().isEmpty());
        second->close();
    }

    void clickClosesOnRelease_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("window") << "window";
        QTest::newRow("credits") << "credits";
        QTest::newRow("version label") << "label";
    }
    void clickClosesOnRelease()
    {
        QFETCH(QString, where);
        QPointer<AboutScrn> w = AboutScrn::instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // For the credits the viewport is targeted, since that is the part of a QTextEdit that
        // receives mouse events.
        QWidget *target = where == "credits" ? w->TextArea1->viewport()
                          : where == "label"   ? static_cast<QWidget *>(w->versLbl)
                                               : w.data();
        // At (10, 120) the point lies left of every child's geometry (the nearest start at x=20
        // and x=53), so the window itself gets the press.
        const QPoint at = where == "window" ? QPoint(10, 120) : target->rect().center();
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::qWait(50);
        QVERIFY(w && w->isVisible());   // held down: still open
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QTRY_VERIFY(w.isNull());
    }

    void picturesAreStretchedOverTheCanvas()
    {
        const QPixmap wide = halves(320, 160, Qt::Horizontal);
        PictureCanvas canvas(nullptr, [&] { return &wide; });
        canvas.resize(160, 80);
        QImage img = painted(&canvas);
        // A 320x160 picture drawn into 160x80 is halved, so the red/blue border falls at x=80;
        // (79, 79) is the last red column on the bottom row.
        QCOMPARE(QColor(img.pixel(5, 40)), QColor(Qt::red));
        QCOMPARE(QColor(img.pixel(155, 40)), QColor(Qt::blue));
        QCOMPARE(QColor(img.pixel(79, 79)), QColor(Qt::red));

        const QPixmap square = halves(100, 100, Qt::Vertical);
        PictureCanvas stretched(nullptr, [&] { return &square; });
        stretched.resize(160, 80);
        img = painted(&stretched);
        // The 100x100 square fills all of 160x80 without keeping its aspect: a letterboxed 80x80
        // image would leave columns 0 and 159 white, yet they read green and yellow.
        QCOMPARE(QColor(img.pixel(0, 5)), QColor(Qt::green));
        QCOMPARE(QColor(img.pixel(159, 75)), QColor(Qt::yellow));
    }

    void missingPicturePaintsNothing()
    {
        PictureCanvas canvas(nullptr, [] { return static_cast<const QPixmap *>(nullptr); });
        canvas.resize(160, 80);
        const QImage img = painted(&canvas);
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                QCOMPARE(QColor(img.pixel(x, y)), QColor(Qt::white));
        const QPixmap empty;
        PictureCanvas nullPicture(nullptr, [&] { return &empty; });
        nullPicture.resize(10, 10);
        // A null QPixmap, like a null pointer, leaves the canvas unpainted.
        QCOMPARE(QColor(painted(&nullPicture).pixel(5, 5)), QColor(Qt::white));
    }
};

TOLVANE_TEST_MAIN(TestAboutScrn)
#include "tst_aboutscrn.moc"
