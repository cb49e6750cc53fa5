/*
 * Builds the golfer editor's controls at fixed positions and converts between them and a
 * GolferRecord. Keys in the text fields and the user-defined popups pass through one event filter,
 * which sends each key to a per-field handler and reports edits through dataChged. setRecord,
 * ClearAll and updateUDEFs fill the controls with prohibitChg_ raised so the popups' change
 * handlers stay quiet, then copy record() into loaded_, which hasEdits compares with. A save runs
 * readyToSave, meaning the golfer rules and then finishBirthdate, before DBCtrl::saveRecord writes
 * the row.
 */
#include "golfers/persdatactr.h"
#include "golfers/golferrules.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "golfers/iphonefield.h"
#include "golfers/sethdcpscrn.h"
#include "store/dbctrlgui.h"
#include "store/golferstore.h"
#include "store/prefs.h"
#include "ui/pressable.h"
#include "ui/textfit.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace {

// Name of the dynamic property in which each member of a control array carries its index.
const char kIndexProperty[] = "Index";

QString arrayName(const char *name, int index)
{
    // For example, arrayName("dataFld", 3) gives "dataFld(3)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}


// Every handler here asks Globals2 which key texts count as Enter, so they all agree.
bool isEnter(const QString &key) { return Globals2::gIsEnterKey(key); }

// A size of 0 or less keeps the current point size, while bold is always set; setFontSize(ageFld_,
// 0, true) only makes the text bold.
void setFontSize(QWidget *w, int points, bool bold = false)
{
    QFont f = w->font();
    if (points > 0)
        f.setPointSize(points);
    f.setBold(bold);
    w->setFont(f);
}

// Both WindowText (used by labels) and Text (used by line edits) are set, so one helper colours
// either kind of widget.
void setTextColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

} // namespace

// The order matters: Event_Open colours labels and fills popups that must already exist, and
// loaded_ is taken last so the freshly built form counts as unedited.
PersDataCtr::PersDataCtr(QWidget *parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    Event_Open();
    loaded_ = record();
}

void PersDataCtr::Layout()
{
    setObjectName(QStringLiteral("PersDataCtr"));
    // The size is fixed because every child is placed by absolute geometry and nothing lays them
    // out again on a resize.
    setFixedSize(660, 580);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);   // transparent: the host's background shows through
}

const QStringList &PersDataCtr::teeItems()
{
    // Built once, on the first call. An item's position 0 to 4 is what record() stores as teePref1
    // and teePref2.
    static const QStringList items{
        QStringLiteral("1 - Forward (red)"), QStringLiteral("2 - Senior  (gold/silver)"),
        QStringLiteral("3 - Standard (white)"), QStringLiteral("4 - Pro  (black)"),
        QStringLiteral("5 - Championship (blue)")};
    return items;
}

QLabel *PersDataCtr::makeLabel(const QString &name, int x, int y, int w, int h, const QString &text,
                               Qt::Alignment align)
{
    // Callers keep the pointer only when they need it later; the other labels are found again by
    // object name through label().
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align);
    return l;
}

void PersDataCtr::CreateControls()
{
    // Every control is placed by absolute coordinates. Plain text fields and the user-defined
    // popups get this widget as their event filter; the phone fields do not, so their keys go to
    // iPhoneField's own handlers and are reported only through textEdited.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    auto textField = [this](const char *name, int index, int x, int y, int w) {
        auto *f = new QLineEdit(this);
        // A negative index marks a single field (birth date, age): it gets a plain name and no
        // Index property.
        f->setObjectName(index < 0 ? QString::fromLatin1(name) : arrayName(name, index));
        if (index >= 0)
            f->setProperty(kIndexProperty, index);
        f->setGeometry(x, y, w, 22);
        f->installEventFilter(this);
        // Text changed without a key (pasted or dropped with the mouse, undone from the context
        // menu) is an edit too; a key press reports its own once it has taken effect.
        connect(f, &QLineEdit::textEdited, this, [this] {
            // While the event filter hands a key on to its field, deliveringKey_ is set, and the
            // filter reports that key itself. Skipping the report here keeps one key from raising
            // dataChged twice.
            if (!deliveringKey_)
                raiseDataChged();
        });
        return f;
    };
    auto phoneField = [this](int index, int x, int y) {
        auto *f = new iPhoneField(this);
        f->setObjectName(arrayName("phoneFld", index));
        f->setProperty(kIndexProperty, index);
        f->setGeometry(x, y, 132, 22);
        // Stored by index, so the arrays stay in order even though index 1 is created before index
        // 0.
        phoneFld_[index] = f;
        // A changed phone number is an edit like any other: every typed digit, separator,
        // deletion or paste changes the text.
        connect(f, &QLineEdit::textEdited, this, &PersDataCtr::raiseDataChged);
    };
    auto popup = [this](const char *name, int index, int x, int y, int w, int h) {
        auto *p = new QComboBox(this);
        p->setObjectName(arrayName(name, index));
        p->setProperty(kIndexProperty, index);
        p->setGeometry(x, y, w, h);
        // StrongFocus lets the popups take focus by Tab as well as by click, which the tab order
        // built below relies on.
        p->setFocusPolicy(Qt::StrongFocus);
        return p;
    };

    // 1
    QLabel *title = makeLabel(QStringLiteral("Label1"), 180, 10, 300, 20, QStringLiteral("Golfer Personal Data"),
                              Qt::AlignCenter);
    setFontSize(title, 18, true);
    // 2 .. 19
    dataFld_[0] = textField("dataFld", 0, 120, 48, 160);
    dataFld_[1] = textField("dataFld", 1, 335, 48, 160);
    makeLabel(QStringLiteral("Label2"), 28, 48, 80, 20, QStringLiteral("First:"), right);
    makeLabel(QStringLiteral("Label3"), 289, 50, 34, 20, QStringLiteral("Last:"), right);
    makeLabel(QStringLiteral("Label4"), 28, 82, 80, 20, QStringLiteral("Street:"), right);
    dataFld_[2] = textField("dataFld", 2, 120, 82, 450);
    dataFld_[3] = textField("dataFld", 3, 120, 116, 211);
    dataFld_[4] = textField("dataFld", 4, 402, 116, 47);
    makeLabel(QStringLiteral("Label5"), 28, 116, 80, 20, QStringLiteral("City:"), right);
    makeLabel(QStringLiteral("Label6"), 343, 116, 47, 20, QStringLiteral("State:"), right);
    dataFld_[5] = textField("dataFld", 5, 510, 116, 60);
    makeLabel(QStringLiteral("Label7"), 460, 117, 40, 20, QStringLiteral("Zip:"), right);
    dataFld_[6] = textField("dataFld", 6, 120, 150, 360);
    makeLabel(QStringLiteral("Label8"), 28, 150, 80, 20, QStringLiteral("Email:"), right);
    makeLabel(QStringLiteral("Label9"), 28, 184, 80, 20, QStringLiteral("Phone1:"), right);
    phoneField(1, 349, 184);
    makeLabel(QStringLiteral("Label10"), 257, 184, 80, 20, QStringLiteral("Phone2:"), right);
    // phoneFld_[0] sits at x 120 beside "Phone1:" and phoneFld_[1] at 349 beside "Phone2:".
    phoneField(0, 120, 184);
    // 20 .. 23
    IDFld_ = makeLabel(QStringLiteral("IDFld"), 542, 49, 58, 20, QString());
    setFontSize(IDFld_, 10);
    hdcpFld_ = makeLabel(QStringLiteral("hdcpFld"), 217, 218, 60, 22, QString());
    setTextColor(hdcpFld_, QColor(251, 10, 7));
    {
        // An opaque white box, so the index reads like a value and not like the host's background.
        QPalette p = hdcpFld_->palette();
        p.setColor(QPalette::Window, Qt::white);
        hdcpFld_->setPalette(p);
        hdcpFld_->setAutoFillBackground(true);
        hdcpFld_->setAlignment(Qt::AlignCenter);
    }
    makeLabel(QStringLiteral("Label11"), 28, 218, 176, 20, QStringLiteral("Current Handicap Index:"), right);
    QLabel *idLabel = makeLabel(QStringLiteral("Label13"), 518, 52, 21, 16, QStringLiteral("ID#"));
    setFontSize(idLabel, 10);
    // The ID field's x is passed as the limit the "ID#" label has to fit within.
    TextFit::fitLabel(idLabel, IDFld_->x());   // up to the identifier beside it
    // 24 .. 28
    const QColor designBlue(102, 102, 254);
    setTextColor(makeLabel(QStringLiteral("Label12"), 28, 318, 109, 20, QStringLiteral("Preferred Tee:"), right),
                 designBlue);
    setTextColor(makeLabel(QStringLiteral("Label16"), 212, 286, 79, 20, QStringLiteral("Choice #1")), designBlue);
    setTextColor(makeLabel(QStringLiteral("Label17"), 363, 286, 217, 20,
                           QStringLiteral("Choice #2 (when 1st not available)")),
                 designBlue);
    teeSelection_[0] = popup("teeSelection", 0, 173, 318, 160, 20);
    teeSelection_[1] = popup("teeSelection", 1, 386, 317, 160, 20);
    for (QComboBox *p : teeSelection_) {
        p->addItems(teeItems());
        // The signal is connected only after the first item is selected, so filling the popup at
        // construction raises no dataChged.
        p->setCurrentIndex(0);
        TextFit::fitPopup(p);
        connect(p, &QComboBox::currentIndexChanged, this, [this, p] { teeSelection_Change(p); });
    }
    // 29 .. 33
    makeLabel(QStringLiteral("Label18"), 42, 252, 77, 20, QStringLiteral("Birthdate:"), right);
    assignHdcpBtn_ = new QPushButton(QStringLiteral("Assign"), this);
    assignHdcpBtn_->setObjectName(QStringLiteral("assignHdcpBtn"));
    assignHdcpBtn_->setGeometry(289, 218, 60, 22);
    setFontSize(assignHdcpBtn_, 10);
    assignHdcpBtn_->setAutoDefault(false);
    // Hidden until the host calls setAssignBtn(true).
    assignHdcpBtn_->hide();
    connect(assignHdcpBtn_, &QPushButton::clicked, this, &PersDataCtr::assignHdcpBtn_Action);
    birthdateFld_ = textField("birthdateFld", -1, 129, 252, 96);
    // The cue text shows only while the field has no mask; applyBirthdateMask removes the mask
    // from an empty field that does not have the focus.
    birthdateFld_->setPlaceholderText(QStringLiteral("mmddyyyy"));
    birthdateFld_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    makeLabel(QStringLiteral("Label19"), 253, 252, 45, 20, QStringLiteral("Age:"), right);
    ageFld_ = textField("ageFld", -1, 313, 252, 56);
    ageFld_->setAlignment(Qt::AlignCenter);
    setFontSize(ageFld_, 0, true);
    // 34 .. 40
    makeLabel(QStringLiteral("Label20"), 111, 382, 109, 20, QStringLiteral("User Defined:"), right);
    const int udefTop[3] = {382, 416, 450};
    const int udefLblLeft[3] = {257, 256, 257};
    // These captions are only the starting text: updateUDEFs, which Event_Open calls, sets all
    // three labels again.
    const char *udefCaption[3] = {"Team", "Undefined", "Undefined"};
    for (int i = 0; i < 3; ++i) {
        UDefLbl_[i] = makeLabel(arrayName("UDefLbl", i), udefLblLeft[i], udefTop[i], 100, 20,
                                QString::fromLatin1(udefCaption[i]), right);
        UDefLbl_[i]->setProperty(kIndexProperty, i);
        UDefFld_[i] = popup("UDefFld", i, 375, udefTop[i], 160, 22);
        // The filter routes Return or Enter in a user-defined popup to UDefFld_KeyDown. The tee
        // popups are not filtered.
        UDefFld_[i]->installEventFilter(this);
        QComboBox *p = UDefFld_[i];
        connect(p, &QComboBox::currentIndexChanged, this, [this, p] { UDefFld_Change(p); });
    }
    // 41 .. 45
    QLabel *optional = makeLabel(QStringLiteral("Label21"), 118, 407, 119, 31,
                                 QStringLiteral("** Optional **\nDefine in Preferences"), Qt::AlignCenter);
    setFontSize(optional, 10);
    // Both lines must show whole in the label's width: a wide system font gets a smaller size.
    for (int size = 10; size > 6; --size) {
        QFont f = optional->font();
        f.setPointSize(size);
        if (QFontMetrics(f).horizontalAdvance(QStringLiteral("Define in Preferences")) <= optional->width()) {
            optional->setFont(f);
            break;
        }
    }
    Separator1_ = new QFrame(this);
    Separator1_->setObjectName(QStringLiteral("Separator1"));
    Separator1_->setFrameShape(QFrame::HLine);
    Separator1_->setFrameShadow(QFrame::Sunken);
    Separator1_->setGeometry(130, 363, 400, 3);
    makeLabel(QStringLiteral("Label22"), 417, 252, 56, 20, QStringLiteral("Gender:"), right);
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(i == 0 ? QStringLiteral("M") : QStringLiteral("F"), this);
        b->setObjectName(arrayName("GenderBtn", i));
        b->setProperty(kIndexProperty, i);
        b->setGeometry(i == 0 ? 485 : 531, 252, 42, 20);
        // The two buttons share a parent, so auto-exclusivity makes them one group in which
        // exactly one stays checked.
        b->setAutoExclusive(true);
        GenderBtn_[i] = b;
        // A change of gender is an edit like any other (clicked: by the organiser only).
        connect(b, &QRadioButton::clicked, this, &PersDataCtr::raiseDataChged);
    }
    // setChecked does not emit clicked, so this default is not reported as an edit.
    GenderBtn_[0]->setChecked(true);

    // Assistive technology announces each field by its label; a user-defined popup follows its
    // label, whose text comes from the settings.
    const std::pair<QWidget *, const char *> labelled[] = {
        {dataFld_[0], "Label2"},    {dataFld_[1], "Label3"},       {dataFld_[2], "Label4"},
        {dataFld_[3], "Label5"},    {dataFld_[4], "Label6"},       {dataFld_[5], "Label7"},
        {dataFld_[6], "Label8"},    {phoneFld_[0], "Label9"},      {phoneFld_[1], "Label10"},
        {birthdateFld_, "Label18"}, {ageFld_, "Label19"},          {teeSelection_[0], "Label16"},
        {teeSelection_[1], "Label17"}};
    for (const auto &[field, labelName] : labelled)
        nameFieldByLabel(field, label(QString::fromLatin1(labelName)));
    // The user-defined labels change their text at run time, so each popup is tied to its label as
    // its buddy rather than named from a fixed caption.
    for (int i = 0; i < 3; ++i)
        UDefLbl_[i]->setBuddy(UDefFld_[i]);

    // Tab order: names to e-mail, phones, birth date, age, tees, user-defined, Assign, gender.
    QList<QWidget *> order;
    for (QLineEdit *f : dataFld_)
        order << f;
    order << phoneFld_[0] << phoneFld_[1] << birthdateFld_ << ageFld_ << teeSelection_[0] << teeSelection_[1]
          << UDefFld_[0] << UDefFld_[1] << UDefFld_[2] << assignHdcpBtn_ << GenderBtn_[0] << GenderBtn_[1];
    // Each call links one control to the next, chaining the whole list in order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void PersDataCtr::Event_Open()
{
    // Runs once from the constructor, after every control exists.
    Label12_Open();
    Label16_Open();
    Label17_Open();
    birthdateFld_Open();
    updateUDEFs();
}

// These colours replace the designBlue that CreateControls gave the same three labels.
void PersDataCtr::Label12_Open() { setTextColor(label(QStringLiteral("Label12")), QColor(65, 117, 189)); }
void PersDataCtr::Label16_Open() { setTextColor(label(QStringLiteral("Label16")), QColor(65, 117, 189)); }
void PersDataCtr::Label17_Open() { setTextColor(label(QStringLiteral("Label17")), QColor(65, 117, 189)); }

void PersDataCtr::birthdateFld_Open()
{
    // mm/dd/yyyy: digits may be left out while typing; leaving the field checks for all eight.
    // The mask is on while the field has the focus or holds a date, so the empty field shows
    // its cue text "mmddyyyy".
    applyBirthdateMask(false);
}

void PersDataCtr::applyBirthdateMask(bool focused)
{
    // For example, an empty field without the focus wants no mask, so the cue text can show.
    // Typing focuses the field and turns the mask on.
    const bool want = focused || !birthdateText().isEmpty();
    const QString mask = want ? QStringLiteral("00/00/0000") : QString();
    // Returning early when the mask already matches avoids rewriting the text and moving the
    // cursor on every focus change.
    if (birthdateFld_->inputMask() == mask)
        return;
    // The text is read before the mask changes and written back after, so a date already entered
    // survives switching the mask on or off.
    const QString text = birthdateText();
    birthdateFld_->setInputMask(mask);
    birthdateFld_->setText(text);
    if (focused)
        birthdateFld_->setCursorPosition(0);
}

QLabel *PersDataCtr::label(const QString &name) const
{
    // Only direct children are searched, by object name; the answer is null when no label has that
    // name.
    return findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
}

// --- events --------------------------------------------------------------------------------------

bool PersDataCtr::isStored() const { return id_.has_value(); }

// The flag lets the host tell an edit of a stored golfer (id_ set) from the entry of a new one.
void PersDataCtr::raiseDataChged() { emit dataChged(isStored()); }

bool PersDataCtr::eventFilter(QObject *watched, QEvent *event)
{
    // A key already on its way to its field (deliveringKey_) falls through to normal handling, and
    // so do modifier-only presses, which change nothing.
    if (event->type() == QEvent::KeyPress && !deliveringKey_
        && !Globals2::gIsModifierOnly(static_cast<QKeyEvent *>(event))) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const QString key = Globals2::gKeyText(ke);
        bool consumed = false;
        if (auto *f = qobject_cast<QLineEdit *>(watched)) {
            if (f == birthdateFld_)
                consumed = birthdateFld_KeyDown(f, key);
            else if (f == ageFld_)
                consumed = ageFld_KeyDown(f, key);
            else
                consumed = dataFld_KeyDown(f, key);
        } else if (auto *p = qobject_cast<QComboBox *>(watched)) {
            consumed = UDefFld_KeyDown(p, key);
        }
        // A consumed key, for example Enter, stops here and never reaches the field.
        if (consumed) {
            ke->accept();
            return true;
        }
        // Every other key is an edit, reported once it has taken effect: the host then finds the
        // form as the key left it (a Tab or an arrow key has changed nothing).
        Globals2::gDeliverKey(watched, ke, deliveringKey_);
        raiseDataChged();
        // Returning true keeps Qt from delivering the same key a second time, since gDeliverKey
        // has already passed it on.
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == birthdateFld_) {
        // The base filter's answer is taken first and returned unchanged in every branch.
        const bool result = QWidget::eventFilter(watched, event);
        // Switching to another program or opening a menu is no leaving of the field.
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return result;
        birthdateFld_LostFocus(birthdateFld_);
        // birthdateFld_LostFocus puts the focus back after refusing an incomplete date. The mask
        // then stays on so the user can finish the date.
        if (!birthdateFld_->hasFocus())
            applyBirthdateMask(false);
        return result;
    }
    // The mask goes on when the field gains focus, so its separators show while the date is typed.
    if (event->type() == QEvent::FocusIn && watched == birthdateFld_)
        applyBirthdateMask(true);
    return QWidget::eventFilter(watched, event);
}

void PersDataCtr::keyPressEvent(QKeyEvent *event)
{
    // Handles keys that reach the container itself instead of a filtered field. Only Return or
    // Enter is taken, and it asks the host to save.
    if (Event_KeyDown(Globals2::gKeyText(event))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PersDataCtr::dataFld_KeyDown(QLineEdit *, const QString &key)
{
    // Any key other than Return or Enter is left to the event filter, which delivers it and then
    // reports it.
    if (!isEnter(key))
        return false;
    // The edit is reported before returnPressed, so the host's dirty state is current when it
    // saves. Returning true keeps Enter out of the field.
    raiseDataChged();
    emit returnPressed();
    return true;
}

bool PersDataCtr::UDefFld_KeyDown(QComboBox *, const QString &key)
{
    // Popups follow the same Enter rule as the text fields; the field argument is not used.
    return dataFld_KeyDown(nullptr, key);
}

bool PersDataCtr::birthdateFld_KeyDown(QLineEdit *, const QString &key)
{
    // Return does not save from here, and is kept from the container.
    if (!isEnter(key))
        return false;
    raiseDataChged();
    return true;
}

bool PersDataCtr::ageFld_KeyDown(QLineEdit *field, const QString &key)
{
    // The age field shares the birth-date field's rule: Enter is swallowed and only reported as an
    // edit.
    return birthdateFld_KeyDown(field, key);
}

bool PersDataCtr::Event_KeyDown(const QString &key)
{
    if (isEnter(key)) {
        emit returnPressed();
        return true;
    }
    return false;
}

void PersDataCtr::teeSelection_Change(QComboBox *)
{
    // Selections made by code while the form is filled are not reported, because prohibitChg_ is
    // raised then.
    if (!prohibitChg_)
        raiseDataChged();
}

void PersDataCtr::UDefFld_Change(QComboBox *)
{
    if (!prohibitChg_)
        raiseDataChged();
}

void PersDataCtr::assignHdcpBtn_Action()
{
    const QString value = SetHdcpScrn::getNewHdcp(window());
    // An empty answer leaves the shown index as it was and reports nothing.
    if (value.isEmpty())
        return;
    hdcpFld_->setText(value);
    raiseDataChged();
}

void PersDataCtr::birthdateFld_LostFocus(QLineEdit *field)
{
    // Guards against a nested call while the message is shown and the focus is moved back to the
    // field.
    if (inLostFocus_)
        return;
    // The mask keeps its separators: what counts is how many of the eight digits are there.
    const int digits = GolferRules::birthdateDigits(field->text());
    // For example, "12/25" gives 4 digits, so the message is shown and the focus returns with the
    // age unchanged. A full date gives 8 digits and gets its age, and an empty field gives 0 and
    // clears the age.
    if (digits > 0 && digits != 8) {
        inLostFocus_ = true;
        Modal::message(GolferRules::birthdateNotice().message, window());
        field->setFocus(Qt::OtherFocusReason);
        inLostFocus_ = false;
        return;
    }
    const QString age = digits == 0 ? QString() : calcAge(field->text());
    // The age of a birth date left as it was is the form's own filling, not an edit.
    if (birthdateText() == loaded_.birthdate && ageFld_->text() == loaded_.age)
        loaded_.age = age;
    ageFld_->setText(age);
}

bool PersDataCtr::finishBirthdate()
{
    // A save started without leaving the birth-date field (the Save button takes no focus) does
    // what leaving it does first: an incomplete date is refused, a complete one gives the age.
    const int digits = GolferRules::birthdateDigits(birthdateFld_->text());
    // Goes through birthdateFld_LostFocus when the field still has the focus (to compute the age)
    // or holds an incomplete date. Only the incomplete case answers false, and that message has
    // already been shown.
    if (birthdateFld_->hasFocus() || (digits > 0 && digits != 8)) {
        birthdateFld_LostFocus(birthdateFld_);
        if (digits > 0 && digits != 8)
            return false;
    }
    return true;
}

// --- host operations --------------------------------------------------------------------------------

void PersDataCtr::initFocus() { dataFld_[0]->setFocus(Qt::OtherFocusReason); }

void PersDataCtr::setAssignBtn(bool show) { assignHdcpBtn_->setVisible(show); }

// Label 0 is always "Team"; labels 1 and 2 and all three item lists come from the settings.
// Without settings the labels are empty and the popups have no items.
void PersDataCtr::updateUDEFs()
{
    const Prefs *prefs = Globals2::gPrefs;
    UDefLbl_[0]->setText(QStringLiteral("Team"));
    UDefLbl_[1]->setText(prefs ? prefs->UDFLabel[0] : QString());
    UDefLbl_[2]->setText(prefs ? prefs->UDFLabel[1] : QString());
    prohibitChg_ = true;
    for (int i = 0; i < 3; ++i) {
        UDefFld_[i]->clear();
        const QString vals = prefs ? prefs->UDFVals[i] : QString();
        // An empty settings text gives no item at all.
        if (!vals.isEmpty())
            UDefFld_[i]->addItems(vals.split(u'^'));
        UDefFld_[i]->setCurrentIndex(UDefFld_[i]->count() > 0 ? 0 : -1);
    }
    prohibitChg_ = false;
    // New lists are no edit of the golfer on show.
    loaded_.udef1 = UDefFld_[0]->currentText();
    loaded_.udef2 = UDefFld_[1]->currentText();
    loaded_.udef3 = UDefFld_[2]->currentText();
}

void PersDataCtr::ClearAll()
{
    // setText and setCurrentIndex done by code raise neither textEdited nor clicked, and
    // prohibitChg_ quiets the popups, so clearing is not reported. The gender buttons and tee
    // popups keep their current choice.
    prohibitChg_ = true;
    for (QLineEdit *f : dataFld_)
        f->setText(QString());
    for (iPhoneField *f : phoneFld_)
        f->setText(QString());
    hdcpFld_->setText(QString());
    birthdateFld_->setText(QString());
    applyBirthdateMask(birthdateFld_->hasFocus());
    ageFld_->setText(QString());
    id_.reset();
    IDFld_->setText(QString());
    for (QComboBox *p : UDefFld_)
        p->setCurrentIndex(p->count() > 0 ? 0 : -1);
    dataFld_[0]->setFocus(Qt::OtherFocusReason);
    prohibitChg_ = false;
    // The snapshot is taken after everything is emptied, so the cleared form counts as unedited.
    loaded_ = record();
}

QString PersDataCtr::formatIndex(double value)
{
    return GolferRules::formatIndex(value);
}

void PersDataCtr::PlaceData(const GolferStore::QueryRow &rs)
{
    // A row with no record leaves the form as it was.
    if (rs.record())
        setRecord(*rs.record());
}

void PersDataCtr::setRecord(const GolferRecord &r)
{
    prohibitChg_ = true;
    id_ = r.id;
    IDFld_->setText(QString::number(r.id));
    const QString *texts[7] = {&r.firstName, &r.lastName, &r.street, &r.city, &r.state, &r.zip, &r.email};
    for (int i = 0; i < 7; ++i)
        dataFld_[size_t(i)]->setText(*texts[i]);
    phoneFld_[0]->setText(r.phone1);
    phoneFld_[1]->setText(r.phone2);
    hdcpFld_->setText(formatIndex(r.hdcpIndex));
    birthdateFld_->setText(r.birthdate);
    applyBirthdateMask(birthdateFld_->hasFocus());
    ageFld_->setText(r.age);
    // Anything other than "F" or "f" shows as M.
    const bool female = r.gender.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
    GenderBtn_[female ? 1 : 0]->setChecked(true);
    const int tees[2] = {r.teePref1, r.teePref2};
    for (int i = 0; i < 2; ++i)
        teeSelection_[size_t(i)]->setCurrentIndex(tees[i] >= 0 && tees[i] < 5 ? tees[i] : 0);
    const QString *udefs[3] = {&r.udef1, &r.udef2, &r.udef3};
    for (int i = 0; i < 3; ++i) {
        QComboBox *p = UDefFld_[size_t(i)];
        // Popups without items are skipped. Otherwise getTeamIndex gives 0 for a value that is not
        // in the list, which selects the first item.
        if (p->count() > 0)
            p->setCurrentIndex(getTeamIndex(i, *udefs[i]));
    }
    prohibitChg_ = false;
    // Taken last, after prohibitChg_ is lowered, so the stored golfer just placed counts as
    // unedited.
    loaded_ = record();
}

int PersDataCtr::teamIndexIn(const QString &itemList, const QString &value)
{
    return GolferRules::itemIndex(itemList, value);
}

int PersDataCtr::getTeamIndex(int i, const QString &value) const
{
    // Without settings, or for an index outside 0 to 2, the first item is chosen.
    if (!Globals2::gPrefs || i < 0 || i > 2)
        return 0;
    return teamIndexIn(Globals2::gPrefs->UDFVals[i], value);
}

QString PersDataCtr::birthdateText() const
{
    // The mask leaves its separators in an empty field: no digit, no date.
    const QString t = birthdateFld_->text();
    // For example, a field showing only the mask's "/" separators gives "". A date such as
    // "12/25/1980" is returned with its separators.
    for (const QChar c : t)
        if (c.isDigit())
            return t;
    return {};
}

// Both the first and the last name must be non-empty.
bool PersDataCtr::HasData() const { return !dataFld_[0]->text().isEmpty() && !dataFld_[1]->text().isEmpty(); }

QString PersDataCtr::genderText() const
{
    // Exactly one button of the group is checked from construction on, so anything but M reads as
    // "F".
    return GenderBtn_[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
}

// The checks every save makes first (the golfer rules): a first name, names without list
// separators, and a complete birth date. Each refusal has told the user why; an incomplete birth
// date is told the way leaving its field tells it.
bool PersDataCtr::readyToSave()
{
    // The record carries birthdateText(), while the raw field text goes in separately. The
    // birth-date notice, recognised by its message, is left to finishBirthdate so it is told only
    // once.
    const Notice why = GolferRules::check(record(), birthdateFld_->text());
    if (why.isSet() && why.message != GolferRules::birthdateNotice().message) {
        Modal::message(why.message, window());
        return false;
    }
    return finishBirthdate();
}

bool PersDataCtr::confirmNewName()
{
    // The question comes up only when the league already holds this first and last name.
    if (!GolferStore::league().hasName(dataFld_[0]->text(), dataFld_[1]->text()))
        return true;
    const int answer = Globals2::gShowMsgDlog(
        QStringLiteral("Cancel"), QStringLiteral("Continue to Save"), false,
        QStringLiteral("That name already exists in the database.\nIt is advised that you change this name "
                       "before adding it."),
        QStringLiteral("Click <Cancel> to go back and change the Name. "),
            Modal::kActionButton);
    // An answer of 1 goes on with the save; any other answer cancels it.
    return answer == 1;
}

// A stored golfer skips the duplicate-name question, because || stops at isStored().
bool PersDataCtr::readyToStore() { return readyToSave() && (isStored() || confirmNewName()); }

bool PersDataCtr::beginAddGolfer()
{
    // Refused while a stored golfer is shown, so adding cannot write that golfer as a second row.
    if (isStored())
        return false;
    return readyToStore() && addGolfer();
}

GolferRecord PersDataCtr::record() const
{
    GolferRecord r;
    // A golfer not stored yet reads as id 0. hasEdits compares this whole record with loaded_.
    r.id = id_.value_or(0);
    QString *texts[7] = {&r.firstName, &r.lastName, &r.street, &r.city, &r.state, &r.zip, &r.email};
    for (int i = 0; i < 7; ++i)
        *texts[i] = dataFld_[size_t(i)]->text();
    r.phone1 = phoneFld_[0]->text();
    r.phone2 = phoneFld_[1]->text();
    r.gender = genderText();
    // indexToStore is given the id and gender as well as the shown text.
    r.hdcpIndex = GolferRules::indexToStore(hdcpFld_->text(), r.id, r.gender);
    // birthdateText() makes a field with only the mask's separators read as an empty date.
    r.birthdate = birthdateText();
    r.age = ageFld_->text();
    r.teePref1 = teeSelection_[0]->currentIndex();
    r.teePref2 = teeSelection_[1]->currentIndex();
    r.udef1 = UDefFld_[0]->currentText();
    r.udef2 = UDefFld_[1]->currentText();
    r.udef3 = UDefFld_[2]->currentText();
    return r;
}

bool PersDataCtr::addGolfer()
{
    GolferRecord r = record();
    // The id is set to 0, the value record() gives for a golfer not stored yet.
    r.id = 0;
    return DBCtrl::saveRecord(GolferStore::league(), r, window());
}

bool PersDataCtr::updateGolfer()
{
    // Only the golfer rules and the birth date are checked here; the duplicate-name question
    // belongs to readyToStore.
    if (!readyToSave())
        return false;
    GolferRecord r = record();
    if (r.id == 0)
        r.id = -1;   // a golfer not stored yet has nothing to rewrite
    return DBCtrl::saveRecord(GolferStore::league(), r, window());
}

// --- age --------------------------------------------------------------------------------------------

QString PersDataCtr::calcAge(const QString &birthdate, const QDate &today)
{
    // The date comes in as a parameter; the private overload passes the current date.
    return GolferRules::age(birthdate, today);
}
