/*
 * Builds and runs the Score Card Games dialog: two heading fields on a picture backdrop, a notice,
 * a Team Score check box and an Accept button, all at fixed pixel positions. ask() gets the dialog
 * through instance(), runs it and copies its three result texts, then clears the shared pointer
 * and schedules the dialog for deletion, so the next print builds a fresh one. The Accept button
 * and Return or Enter (in a field or in the dialog) all end through hndlClosing, which fills
 * rtrnArray_ before accepting. Escape and the window's close request are swallowed.
 */
#include "printing/getrowheadings.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "app/resources.h"
#include "ui/newmrwbtn.h"
#include "ui/pressable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

// QPointer resets itself to null once the dialog is destroyed, so instance() never hands back a
// deleted dialog.
QPointer<getRowHeadings> g_instance;

// The backdrop canvas's corner in the dialog. Child positions are written in dialog coordinates
// and shifted by these values through onCanvas.
constexpr int kCanvasLeft = 30;
constexpr int kCanvasTop = 85;

// The backdrop under the heading fields: the picture rowHeadingsBkg.
class BackdropCanvas : public QWidget
{
public:
    // The canvas never takes keyboard focus, so Tab moves only between the heading fields.
    explicit BackdropCanvas(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // When the picture is unavailable nothing is drawn, and the canvas shows its plain
        // background.
        if (const QPixmap *pic = Resources::rowHeadingsBkg()) {
            QPainter g(this);
            g.drawPixmap(rect(), *pic);
        }
    }
};

// Makes a named label at a fixed geometry. A size above 0 sets the font's pixel size; 0 keeps the
// inherited font.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, int size = 0)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    if (size > 0) {
        QFont f = l->font();
        f.setPixelSize(size);
        l->setFont(f);
    }
    return l;
}

// A rectangle given in window coordinates, placed on the canvas.
QRect onCanvas(int left, int top, int width, int height)
{
    // Example: onCanvas(33, 161, 94, 20) gives the rectangle at (3, 76) on the canvas, 94 by 20.
    return QRect(left - kCanvasLeft, top - kCanvasTop, width, height);
}

} // namespace

getRowHeadings::RHeading::RHeading(int index_, QWidget *parent) : QLineEdit(parent), index(index_)
{
    setObjectName(QStringLiteral("rHeading(%1)").arg(index_));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(true);
    // The fields stack 24 pixels apart. Index 0 sits at window y 183 (canvas 82, 98) and index 1
    // at window y 207 (canvas y 122), which ends at 144, inside the 152-pixel canvas.
    setGeometry(onCanvas(112, 183 + 24 * index_, 80, 22));
}

getRowHeadings *getRowHeadings::instance()
{
    // Built without a parent, so the dialog is its own top-level window.
    if (!g_instance)
        g_instance = new getRowHeadings();
    return g_instance;
}

QStringList getRowHeadings::ask() { return instance()->getTheHeadings(); }

getRowHeadings::getRowHeadings(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("getRowHeadings"));
    setWindowTitle(QStringLiteral("Score Card Games"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(360, 387);

    label1_ = label(this, QStringLiteral("Label1"),
                    QStringLiteral("Set the row headings to be printed on each score card."), QRect(30, 30, 300, 40));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bkgCnv_ = new BackdropCanvas(this);
    bkgCnv_->setObjectName(QStringLiteral("BkgCnv"));
    // Every onCanvas rectangle is offset from this corner (30, 85); moving the canvas would need
    // both constants changed together.
    bkgCnv_->setGeometry(kCanvasLeft, kCanvasTop, 281, 152);
    label2_ = label(bkgCnv_, QStringLiteral("Label2"), QStringLiteral("Player A"), onCanvas(33, 161, 94, 20), 18);
    label3_ = label(bkgCnv_, QStringLiteral("Label3"), QStringLiteral("**"), onCanvas(96, 184, 16, 20));
    for (int i = 0; i < 2; ++i) {
        auto *f = new RHeading(i, bkgCnv_);
        f->setAccessibleName(QStringLiteral("Heading of game row %1").arg(i + 1));
        // The dialog filters each field's key presses, so Return or Enter typed in a field reaches
        // rHeading_KeyDown.
        f->installEventFilter(this);
        rHeading_ << f;
    }
    setTabOrder(rHeading_.at(0), rHeading_.at(1));

    notice_ = label(this, QStringLiteral("notice"),
                    QStringLiteral("** If this row's heading = 'Net' then the app will place dots in each box "
                                   "indicating the # of strokes the player receives"),
                    QRect(30, 247, 281, 29), 10);
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wide default font needs a third line: the label grows into the free space above the box.
    notice_->resize(281, qBound(29, notice_->heightForWidth(281), 38));

    addTeamLineBox_ = new QCheckBox(this);
    addTeamLineBox_->setObjectName(QStringLiteral("addTeamLineBox"));
    addTeamLineBox_->setGeometry(30, 288, 20, 20);
    addTeamLineBox_->setChecked(false);
    // A plain label: clicking the text does not tick the box.
    addTeamLineMsg_ = label(this, QStringLiteral("addTeamLineMsg"),
                            QStringLiteral("Add a line for  'Team Score' at the bottom"), QRect(54, 285, 257, 20));
    nameFieldByLabel(addTeamLineBox_, addTeamLineMsg_);

    acceptBtn_ = new newMRWBtn(this);
    acceptBtn_->setObjectName(QStringLiteral("acceptBtn"));
    acceptBtn_->setGeometry(116, 337, 128, 30);
    acceptBtn_->setCaption(QStringLiteral("Accept"), true);
    // Releasing the Accept button runs the same closing path as the Enter key.
    connect(acceptBtn_, &newMRWBtn::MouseUp, this, &getRowHeadings::acceptBtn_MouseUp);

    Globals2::gCenterOnScreen(this);
}

QStringList getRowHeadings::getTheHeadings()
{
    // Typing starts in the first field each time the dialog is shown.
    rHeading_.first()->setFocus();
    Modal::exec(this);
    // The result is copied before deleteLater, while the dialog still exists.
    const QStringList result = rtrnArray_;
    // The next print meets a new dialog.
    if (g_instance == this)
        g_instance = nullptr;
    // Deletion waits for the event loop. g_instance was already cleared so that a call to
    // instance() in between builds a new dialog instead of returning this one.
    deleteLater();
    return result;
}

void getRowHeadings::hndlClosing()
{
    // Texts are taken exactly as typed, untrimmed. rtrnArray_ always has three entries, so these
    // indexes exist; entry 2 holds "Y" or "N".
    rtrnArray_[0] = rHeading_.at(0)->text();
    rtrnArray_[1] = rHeading_.at(1)->text();
    rtrnArray_[2] = addTeamLineBox_->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    accept();
}

void getRowHeadings::acceptBtn_MouseUp()
{
    acceptBtn_->hndlMouseUp();
    hndlClosing();
}

bool getRowHeadings::rHeading_KeyDown(int, const QKeyEvent *key)
{
    // Any other key returns false, so the field handles it as usual.
    if (!Globals2::gIsEnterKey(Globals2::gKeyText(key)))
        return false;
    hndlClosing();
    return true;
}

void getRowHeadings::keyPressEvent(QKeyEvent *event)
{
    const QString key = Globals2::gKeyText(event);
    // Return or Enter anywhere in the dialog accepts it, the same as the Accept button.
    if (Globals2::gIsEnterKey(key)) {
        hndlClosing();
        return;
    }
    // Escape (character 27) is consumed here, so QDialog's default reject on Escape never runs.
    if (key == QString(QChar(27)))
        return;   // no Cancel
    QDialog::keyPressEvent(event);
}

// Ignoring the event keeps the window open when the title bar or the system asks it to close.
void getRowHeadings::closeEvent(QCloseEvent *event) { event->ignore(); }

bool getRowHeadings::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on one of the two fields are taken. The watched object is matched against
    // the list to find the field's index.
    if (event->type() == QEvent::KeyPress)
        for (RHeading *f : rHeading_)
            if (watched == f)
                return rHeading_KeyDown(f->index, static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}
