/*
 * A modal dialog that edits the six Stableford points stored in the preference's scale text. There
 * is one field for each category, from par -3 to par +2 or more, which are positions 0 to 5 of the
 * scale. The constructor builds the labels and fields, then loads the stored scale into them.
 * Every way of closing passes through done, which writes the six field texts, joined by commas,
 * back to the preference. Each field's keys are filtered: digits and Tab pass, Return or Enter
 * accepts, and anything else beeps.
 */
#include "results/getsbfpointsscrn.h"

#include "app/globals2gui.h"
#include "app/resources.h"
#include "store/prefs.h"
#include "ui/newmrwbtn.h"
#include "ui/pressable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

constexpr int kCategories = 6;

// The carriage return splits the score from its name; "Par\r" leaves the second line empty.
const char *const kCatText[kCategories] = {
    "Par -3\rAlbatross", "Par -2\rEagle", "Par -1\rBirdie", "Par\r", "Par +1\rBogey", "Par +2 or >\rDbl. Bogey",
};

// Labels show the carriage return of their texts as a line break.
QString shown(const QString &text) { return QString(text).replace(u'\r', u'\n'); }

} // namespace

getSBFPointsScrn::CatLbl::CatLbl(int index, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("CatLbl(%1)").arg(index));
    setText(shown(QString::fromLatin1(kCatText[index])));
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    QFont f = font();
    // The Par column uses a larger font than the five others.
    f.setPixelSize(index == 3 ? 12 : 10);
    setFont(f);
    // Six 60 pixel columns from x 20 end at x 380, inside the 400 pixel dialog.
    setGeometry(20 + 60 * index, 54, 60, 32);
}

getSBFPointsScrn::SetFld::SetFld(int index, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("SetFld(%1)").arg(index));
    setAlignment(Qt::AlignCenter);
    setMaxLength(2);
    // Pasted text is held to the same rule as typed keys: up to two digits.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(252, 254, 229));
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // The same columns as the labels, just below them.
    setGeometry(20 + 60 * index, 86, 60, 22);
}

getSBFPointsScrn::getSBFPointsScrn(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("getSBFPointsScrn"));
    setWindowTitle(QStringLiteral("Points for Stableford Scoring"));
    // With CustomizeWindowHint and only a title hint, the title bar shows no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(400, 188);

    instrLbl_ = new QLabel(shown(QStringLiteral("Set the number of Points available when using\r"
                                                "the Stableford Scoring System")),
                           this);
    instrLbl_->setObjectName(QStringLiteral("InstrLbl"));
    instrLbl_->setAlignment(Qt::AlignCenter);
    instrLbl_->setGeometry(20, 9, 360, 33);

    for (int i = 0; i < kCategories; ++i) {
        catLbl_ << new CatLbl(i, this);
        // CatLbl_Open looks the label up in catLbl_, so it must run after the append.
        CatLbl_Open(i);
    }
    for (int i = 0; i < kCategories; ++i) {
        auto *f = new SetFld(i, this);
        nameFieldByLabel(f, catLbl_.at(i));
        // The filter routes the field's keys to SetFld_KeyDown.
        f->installEventFilter(this);
        setFld_ << f;
    }
    for (int i = 1; i < kCategories; ++i)
        setTabOrder(setFld_.at(i - 1), setFld_.at(i));

    setBtn_ = new newMRWBtn(this);
    setBtn_->setObjectName(QStringLiteral("setBtn"));
    setBtn_->setGeometry(252, 138, 128, 30);
    setBtn_->setCaption(QStringLiteral("Set"), true);
    connect(setBtn_, &newMRWBtn::MouseUp, this, &getSBFPointsScrn::setBtn_MouseUp);

    // Runs after every field exists, since it writes into them by index.
    setScrnVals();
    setFld_.first()->setFocus();
    Globals2::gCenterOnScreen(this);
}

void getSBFPointsScrn::setScrnVals()
{
    // Without preferences or a stored scale, the fields stay empty.
    const QString scale = Globals2::gPrefs ? Globals2::gPrefs->prStablefordScale : QString();
    if (scale.isEmpty())
        return;
    // Parts beyond the sixth have no field; the next store writes six values again.
    const QStringList parts = scale.split(u',');
    // A shorter scale fills only the leading fields; "1,2,3" leaves the last three empty.
    for (int i = 0; i < kCategories && i < parts.size(); ++i)
        setFld_.at(i)->setText(parts.at(i));
}

void getSBFPointsScrn::getTheScale()
{
    if (!Globals2::gPrefs)
        return;
    QStringList values;
    // Empty fields are stored as empty parts, so the text always has six parts.
    for (const SetFld *f : setFld_)
        values << f->text();
    Globals2::gPrefs->setValue(Globals2::gPrefs->prStablefordScale, values.join(u','));
}

void getSBFPointsScrn::done(int result)
{
    // accept and reject both end here, so the scale is stored however the dialog closes.
    getTheScale();
    QDialog::done(result);
}

void getSBFPointsScrn::setBtn_MouseUp()
{
    setBtn_->hndlMouseUp();
    accept();
}

void getSBFPointsScrn::CatLbl_Open(int index)
{
    if (CatLbl *l = catLbl(index)) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x41, 0x75, 0xBD));
        l->setPalette(p);
    }
}

bool getSBFPointsScrn::SetFld_KeyDown(int index, const QKeyEvent *key)
{
    Q_UNUSED(index);
    // Keys such as Shift alone pass without a beep.
    if (Globals2::gIsModifierOnly(key))
        return false;
    const QString k = Globals2::gKeyText(key);
    if (k == QStringLiteral("\t"))
        return false;   // the focus moves on
    if (Globals2::gIsEnterKey(k)) {
        accept();
        return true;
    }
    // A single digit goes on to the field, where the validator and two-character limit still
    // apply.
    if (k.size() == 1 && k.at(0) >= u'0' && k.at(0) <= u'9')
        return false;
    QApplication::beep();
    return true;
}

bool getSBFPointsScrn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // A watched object that is not a field gives -1 and is passed on.
        const int index = int(setFld_.indexOf(static_cast<SetFld *>(watched)));
        if (index >= 0 && SetFld_KeyDown(index, static_cast<QKeyEvent *>(event)))
            return true;
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Shortcuts such as Ctrl+V or Ctrl+Z are keys like any other here: they reach the filter.
        const int index = int(setFld_.indexOf(static_cast<SetFld *>(watched)));
        if (index >= 0 && !Globals2::gIsModifierOnly(static_cast<QKeyEvent *>(event))) {
            // Returning true also keeps the field's own shortcut handling from acting on the
            // combination.
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void getSBFPointsScrn::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter store and close; Escape has no meaning of its own here.
    if (Globals2::gIsEnterKey(event)) {
        accept();
        return;
    }
    // Ignoring hands the key to the parent instead of QDialog's own handling.
    event->ignore();
}

void getSBFPointsScrn::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The picture is stretched over the whole dialog; without one nothing is drawn.
    if (const QPixmap *pic = Resources::msgBoxBkg())
        g.drawPixmap(rect(), *pic, pic->rect());
}
