/*
 * Builds and runs the course editor form: it places every label, field, the hole grid, the tee
 * list, the Duplicate menu, the Clear button and the rating popup at fixed positions, connects
 * their signals to handlers, and links the Tab chain. User edits reach the host as dataChged
 * through raiseDataChged, while prohibitChange mutes the handlers during fills done by code.
 * loaded_ is a snapshot of record() taken after construction, clearing, loading and updateCourse's
 * save, and hasEdits() compares the form against it. Loading puts the tee state into tees_ and
 * mirrors it into the tee list. Storing first commits open edits, then runs CourseTees::check,
 * then saves record() through DBCtrl::saveRecord on CourseStore::library().
 */
#include "courses/courseinfoctr.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "courses/teelist.h"
#include "golfers/iphonefield.h"
#include "store/coursestore.h"
#include "store/dbctrlgui.h"
#include "ui/pressable.h"
#include "ui/spellhighlighter.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>


namespace {

// Makes an object name from a base name and an index, e.g. ("crsData", 3) gives "crsData(3)".
QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Every label made here is vertically centred in addition to the given horizontal alignment, and
// its text cannot be selected or clicked.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

} // namespace

// ================================================================================================
// Construction
// ================================================================================================

CourseInfoCtr::CourseInfoCtr(QWidget *parent) : QWidget(parent)
{
    // The fixed 672x640 size matches the absolute geometries given to the children below; the form
    // itself takes no focus, so Tab lands on its controls.
    setObjectName(QStringLiteral("CourseInfoCtr"));
    setFixedSize(672, 640);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    // Taken after every control exists, so a freshly built form reports no edits from hasEdits().
    loaded_ = record();
}

CourseInfoCtr::~CourseInfoCtr() = default;

const QStringList &CourseInfoCtr::teeNames()
{
    // Built once on first use; index i holds the name that begins with i+1.
    static const QStringList names{QStringLiteral("1 - Forward"), QStringLiteral("2 - Senior"),
                                   QStringLiteral("3 - Standard"), QStringLiteral("4 - Pro"),
                                   QStringLiteral("5 - Championship")};
    return names;
}

void CourseInfoCtr::CreateControls()
{
    createAddressBlock();
    createGrid();
    createTeeControls();
    // Must come last: tabChain() reads every control, including the grid's, so all of them must
    // exist already.
    setTabOrder();
}

void CourseInfoCtr::createAddressBlock()
{
    Label1 = makeLabel(this, "Label1", QStringLiteral("Golf Course Info"), QRect(180, 16, 300, 20),
                       Qt::AlignHCenter);
    QFont titleFont = Label1->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    Label1->setFont(titleFont);

    // Geometries of crsData_ 0..5 (name, street, city, state, zip, web site); index 5 is read as
    // the web site by goToWebBtn_Action, setRecord and record().
    const QRect fieldRects[6] = {QRect(155, 58, 418, 22),  QRect(155, 92, 418, 22),
                                 QRect(155, 126, 160, 22), QRect(397, 126, 47, 22),
                                 QRect(513, 126, 60, 22),  QRect(155, 160, 360, 22)};
    // A field's index in crsData_ is its creation order. The event filter routes its keys and
    // focus-in through eventFilter, and textEdited fires only for user edits, not for setText, so
    // fills done by code raise no change.
    auto makeField = [&](int i) {
        auto *f = new QLineEdit(this);
        f->setObjectName(indexedName("crsData", i));
        f->setGeometry(fieldRects[i]);
        f->installEventFilter(this);
        connect(f, &QLineEdit::textEdited, this, [this] { raiseDataChged(); });
        crsData_.append(f);
    };
    auto caption = [&](const char *name, const QString &text, const QRect &r) {
        return makeLabel(this, name, text, r, Qt::AlignRight);
    };
    // Created in the form's stacking order.
    QLabel *captions[7];
    // Fields and captions interleave here; captions[i] pairs with crsData_ i for i below 6, and
    // captions[6] pairs with the phone field, for nameFieldByLabel below.
    makeField(0);
    captions[0] = caption("Label2", QStringLiteral("Course Name:"), QRect(45, 58, 98, 20));
    captions[1] = caption("Label4", QStringLiteral("Street:"), QRect(63, 92, 80, 20));
    makeField(1);
    makeField(2);
    makeField(3);
    captions[2] = caption("Label5", QStringLiteral("City:"), QRect(63, 126, 80, 20));
    captions[3] = caption("Label6", QStringLiteral("State:"), QRect(325, 126, 60, 20));
    makeField(4);
    captions[4] = caption("Label7", QStringLiteral("Zip:"), QRect(461, 126, 40, 20));
    makeField(5);
    captions[5] = caption("Label8", QStringLiteral("Web Site:"), QRect(63, 160, 80, 20));
    captions[6] = caption("Label9", QStringLiteral("Phone #:"), QRect(63, 194, 80, 20));

    phoneFld_ = new iPhoneField(this);
    phoneFld_->setObjectName(QStringLiteral("phoneFld"));
    phoneFld_->setGeometry(155, 194, 132, 22);
    // Unlike the address fields, phone edits go through phoneFld_Edited, which also respects
    // prohibitChange.
    connect(phoneFld_, &QLineEdit::textEdited, this, [this] { phoneFld_Edited(); });

    // Assistive technology announces each field by its caption.
    for (int i = 0; i < 6; ++i)
        nameFieldByLabel(crsData_.at(i), captions[i]);
    nameFieldByLabel(phoneFld_, captions[6]);
}

void CourseInfoCtr::createGrid()
{
    grid_ = new HoleGrid(this);
    grid_->move(0, HoleGrid::kTop);
    // Typed keys in the grid are reported at once, while par and rank changes go to their own
    // handlers.
    connect(grid_, &HoleGrid::keyTyped, this, [this] { raiseDataChged(); });
    connect(grid_, &HoleGrid::parChanged, this, &CourseInfoCtr::grid_ParChanged);
    connect(grid_, &HoleGrid::rankChanged, this, &CourseInfoCtr::grid_RankChanged);
}

void CourseInfoCtr::createTeeControls()
{
    IDFld_ = makeLabel(this, "IDFld", QString(), QRect(580, 58, 58, 20), Qt::AlignLeft);
    // This 10-point font is reused for the hint label, the Duplicate button and the Clear button.
    QFont small = IDFld_->font();
    small.setPointSize(10);
    IDFld_->setFont(small);
    IDFld_->setAutoFillBackground(true);

    notesFld_ = new QTextEdit(this);
    notesFld_->setObjectName(QStringLiteral("notesFld"));
    notesFld_->setGeometry(50, 523, 572, 97);
    notesFld_->setAcceptRichText(false);
    // Tab leaves the notes instead of inserting a tab character, so the field stays a normal stop
    // in the tab chain.
    notesFld_->setTabChangesFocus(true);
    notesFld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesFld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesFld_->installEventFilter(this);
    // Unknown words are underlined; the context menu offers the dictionary's suggestions.
    new SpellHighlighter(notesFld_);
    // textChanged also fires for setPlainText and clear, so fills done by code are filtered out
    // through prohibitChange.
    connect(notesFld_, &QTextEdit::textChanged, this, [this] {
        if (!prohibitChange)
            raiseDataChged();
    });

    Label17 = makeLabel(this, "Label17", QStringLiteral("Notes:"), QRect(56, 501, 100, 20), Qt::AlignLeft);
    nameFieldByLabel(notesFld_, Label17);

    goToWebBtn_ = new QPushButton(QStringLiteral("Go"), this);
    goToWebBtn_->setObjectName(QStringLiteral("goToWebBtn"));
    goToWebBtn_->setGeometry(527, 160, 52, 20);
    // With autoDefault off, the button does not become a default button when it has focus. Return
    // is handled by crsData_KeyDown instead.
    goToWebBtn_->setAutoDefault(false);
    connect(goToWebBtn_, &QPushButton::clicked, this, [this] { goToWebBtn_Action(); });

    teePosList_ = new teePosListBox(this);
    teePosList_->setObjectName(QStringLiteral("teePosList"));
    teePosList_->setAccessibleName(QStringLiteral("Tees"));
    teePosList_->setGeometry(20, 246, 630, 125);
    connect(teePosList_, &QTableWidget::itemSelectionChanged, this, [this] { teePosList_Change(); });
    connect(teePosList_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { teePosList_CellClick(row, column); });
    connect(teePosList_, &teePosListBox::tickToggled, this, &CourseInfoCtr::teePosList_TickToggled);
    connect(teePosList_, &teePosListBox::cellTextChanged, this, &CourseInfoCtr::teePosList_CellTextChanged);
    connect(teePosList_, &teePosListBox::cellTyped, this, &CourseInfoCtr::teePosList_CellTyped);
    connect(teePosList_, &teePosListBox::cellTab, this, &CourseInfoCtr::teePosList_CellTab);
    // Space or Return on a Color cell opens the picker as a click does.
    connect(teePosList_, &teePosListBox::colorCellPressed, this,
            [this](int row) { teePosList_CellClick(row, teePosListBox::ColorCol); });
    teePosList_Open();

    selWarnLbl_ = makeLabel(this, "selWarnLbl",
                            QStringLiteral("Select a tee position and check 'available' to view its data"),
                            QRect(20, 369, 302, 16), Qt::AlignLeft);
    // The hint keeps its place and width; with a wide system font it takes a smaller size
    // rather than losing its last words.
    QFont hint = small;
    // The loop shrinks the font one point at a time, starting from 10, until the text fits the
    // label's 302 pixels. It stops at 7 points even if the text still overflows. For example, text
    // measuring 320 px at 10 pt is tried at 9, then 8, and so on.
    while (hint.pointSize() > 7
           && QFontMetrics(hint).horizontalAdvance(selWarnLbl_->text()) > selWarnLbl_->width())
        hint.setPointSize(hint.pointSize() - 1);
    selWarnLbl_->setFont(hint);
    QPalette warn = selWarnLbl_->palette();
    // The warning text is drawn in red.
    warn.setColor(QPalette::WindowText, QColor(251, 10, 7));
    selWarnLbl_->setPalette(warn);

    duplBtn_ = new QToolButton(this);
    duplBtn_->setObjectName(QStringLiteral("duplBtn"));
    duplBtn_->setText(QStringLiteral("Duplicate ..."));
    duplBtn_->setGeometry(364, 371, 100, 20);
    duplBtn_->setFont(small);
    duplBtn_->setFocusPolicy(Qt::StrongFocus);
    duplBtn_->setPopupMode(QToolButton::InstantPopup);
    duplBtn_->setMenu(new QMenu(duplBtn_));
    // Both pressed and aboutToShow prepare the menu, so it is ready whether it is opened by mouse
    // or by keyboard; a single mouse press may run duplBtn_MouseDown twice.
    connect(duplBtn_, &QToolButton::pressed, this, [this] { duplBtn_MouseDown(); });
    connect(duplBtn_->menu(), &QMenu::aboutToShow, this, [this] { duplBtn_MouseDown(); });
    // The chosen action's data is read as an int and handed to duplBtn_Action.
    connect(duplBtn_->menu(), &QMenu::triggered, this,
            [this](QAction *a) { duplBtn_Action(a->data().toInt()); });
    duplBtn_Open();

    clearBtn_ = new QPushButton(QStringLiteral("Clear Tee"), this);
    clearBtn_->setObjectName(QStringLiteral("clearBtn"));
    clearBtn_->setGeometry(544, 371, 70, 20);
    clearBtn_->setFont(small);
    clearBtn_->setAutoDefault(false);
    connect(clearBtn_, &QPushButton::clicked, this, [this] { clearBtn_Action(); });

    Label10 = makeLabel(this, "Label10", QStringLiteral("User Rating"), QRect(339, 194, 80, 20),
                        Qt::AlignRight);
    ratingPop_ = new QComboBox(this);
    ratingPop_->setObjectName(QStringLiteral("ratingPop"));
    ratingPop_->setGeometry(435, 194, 80, 20);
    // The items are "1".."10", so index = rating - 1; record() adds 1 and setRecord subtracts 1.
    for (int r = 1; r <= 10; ++r)
        ratingPop_->addItem(QString::number(r));
    // Set before the signal is connected, so it raises no change.
    ratingPop_->setCurrentIndex(0);
    connect(ratingPop_, &QComboBox::currentIndexChanged, this, [this] { ratingPop_Change(); });
    nameFieldByLabel(ratingPop_, Label10);

    // The grid and its two buttons wait until a ticked tee is selected.
    setVisibles(false);
    // The Notes caption and the warning stay visible while no tee is chosen.
    Label17->show();
    selWarnLbl_->show();
}

QList<QWidget *> CourseInfoCtr::tabChain() const
{
    // The order is: six address fields, phone, the grid's own chain, then notes, Go, the tee list,
    // Duplicate, Clear and rating.
    QList<QWidget *> order;
    for (QLineEdit *f : crsData_)
        order << f;
    order << phoneFld_;
    order << grid_->tabChain();
    order << notesFld_ << goToWebBtn_ << teePosList_ << duplBtn_ << clearBtn_ << ratingPop_;
    return order;
}

void CourseInfoCtr::setTabOrder()
{
    const QList<QWidget *> order = tabChain();
    // Each consecutive pair is linked, so n widgets give n-1 links.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

bool CourseInfoCtr::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        // A modifier alone is no key of its own; a shortcut (copy, paste, undo ...) goes to the
        // field as it is, and what it changes is reported as the field's edit.
        if (deliveringKey_ || Globals2::gIsModifierOnly(k) || Globals2::gIsShortcut(k))
            return false;
        const QString key = Globals2::gKeyText(k);
        bool consumed = false;
        // Only the six crsData_ fields count here; any other watched QLineEdit goes to the default
        // path through break.
        if (auto *f = qobject_cast<QLineEdit *>(watched); f && crsData_.contains(f))
            consumed = crsData_KeyDown(f, key);
        else if (watched == notesFld_)
            consumed = notesFld_KeyDown(notesFld_, key);
        else
            break;
        if (!consumed) {
            // Every other key is reported once it has taken effect: the host then finds the form
            // as the key left it.
            Globals2::gDeliverKey(watched, k, deliveringKey_);
            raiseDataChged();
        }
        // The original event always stops here: it was either consumed by a KeyDown handler or
        // already delivered by gDeliverKey.
        return true;
    }
    case QEvent::FocusIn:
        // Focus-in selects the field's text but still passes the event on.
        if (auto *f = qobject_cast<QLineEdit *>(watched); f && crsData_.contains(f))
            crsData_GotFocus(f);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CourseInfoCtr::raiseDataChged()
{
    // The flag is true once setRecord has set an id since the last clear, even an id of 0.
    emit dataChged(id_.has_value());
}

bool CourseInfoCtr::isStoredCourse() const
{
    // No id and an id of 0 both count as not stored.
    return id_.value_or(0) != 0;
}

// ================================================================================================
// Address block, notes, web button, rating
// ================================================================================================

bool CourseInfoCtr::crsData_KeyDown(QLineEdit *, const QString &key)
{
    // Enter reports a change, asks the host to act through returnPressed, and swallows the key.
    // The field argument is unused, which lets the notes share this handler; Enter in the notes
    // therefore inserts no newline.
    if (!Globals2::gIsEnterKey(key))
        return false;
    raiseDataChged();
    emit returnPressed();
    return true;
}

void CourseInfoCtr::crsData_GotFocus(QLineEdit *field)
{
    // Selects from the start, up to 255 characters.
    field->setSelection(0, 255);
    // A mouse click places the cursor after the focus arrived; select once it is done.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus() && !field->hasSelectedText())
            field->setSelection(0, 255);
    });
}

bool CourseInfoCtr::notesFld_KeyDown(QTextEdit *, const QString &key)
{
    return crsData_KeyDown(nullptr, key);
}

QUrl CourseInfoCtr::webAddressFor(const QString &siteText)
{
    // A host name that merely begins with "http" (httpbin.example) names no scheme: it gets
    // "http://" in front like any other bare host.
    const bool namesHttp = siteText.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
                           && !QUrl(siteText, QUrl::TolerantMode).scheme().isEmpty();
    const QString address = namesHttp ? siteText : QStringLiteral("http://") + siteText;
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return QUrl();
    return url;
}

void CourseInfoCtr::goToWebBtn_Action()
{
    const QUrl url = webAddressFor(crsData_.at(5)->text());
    // An invalid result means no usable address; the button only beeps.
    if (!url.isValid()) {
        QApplication::beep();
        return;
    }
    QDesktopServices::openUrl(url);
}

void CourseInfoCtr::ratingPop_Change()
{
    if (prohibitChange)
        return;
    raiseDataChged();
}

void CourseInfoCtr::phoneFld_Edited()
{
    if (prohibitChange)
        return;
    raiseDataChged();
}

void CourseInfoCtr::initFocus()
{
    crsData_.at(0)->setFocus(Qt::OtherFocusReason);
}

bool CourseInfoCtr::hasData() const
{
    // Only the course name is looked at; an address without a name counts as no data.
    return !crsData_.at(0)->text().isEmpty();
}

// ================================================================================================
// Clearing and loading
// ================================================================================================

void CourseInfoCtr::setTeeColor(int tee, const QVariant &slot)
{
    // Updates three places: the tee state that will be saved, the course in use when one is set,
    // and the swatch in the tee list.
    tees_.tee(tee).color = slot;
    // The course in use carries the colours too: the other readers of the course take them there.
    if (Globals2::gCurCourse)
        Globals2::gCurCourse->teeColors[tee] = slot;
    teePosList_->setSwatch(tee, myCourse::colorSlotToColor(slot));
}

void CourseInfoCtr::forgetTeeSelection()
{
    // No tee of the course now shown has been selected: nothing may write into one.
    whichTee = -1;
    // whichTee -1 tells the tee handlers that no tee is selected.
    grid_->hideHint();
    setVisibles(false);
    selWarnLbl_->show();
}

void CourseInfoCtr::clearCrsInfo()
{
    prohibitChange = true;
    forgetTeeSelection();
    id_.reset();
    IDFld_->clear();
    for (QLineEdit *f : crsData_)
        f->clear();
    // The default has no host, so Go beeps until a site is typed.
    crsData_.at(5)->setText(QStringLiteral("http://"));
    phoneFld_->clear();
    for (int i = 0; i < CourseTees::kTees; ++i)
        setTeeColor(i, QVariant());
    ratingPop_->setCurrentIndex(0);
    clearCrsStats();
    crsData_.at(0)->setFocus(Qt::OtherFocusReason);
    prohibitChange = false;
    loaded_ = record();
}

void CourseInfoCtr::clearCrsStats()
{
    // Resets the per-tee values, rebuilds the tee list rows from zero, and clears the notes; tee
    // colours are not touched here.
    grid_->clearFields();
    for (int t = 0; t < CourseTees::kTees; ++t) {
        CourseTees::Tee &tee = tees_.tee(t);
        tee.pars.clearVals();
        tee.ranks.clearVals();
        tee.ticked = false;
        tee.rating.clear();
        tee.slope.clear();
    }
    teePosList_->setRowCount(0);
    addTeeLBRows();
    notesFld_->clear();
}

void CourseInfoCtr::setRecord(const CourseRecord &rec, bool complete)
{
    // Muted until the whole fill is done, then loaded_ is taken, so the course just loaded counts
    // as unedited.
    prohibitChange = true;
    forgetTeeSelection();
    // The id is set even when rec.id is 0, so dataChged reports true from now on.
    id_ = rec.id;
    IDFld_->setText(QString::number(rec.id));
    const QString *texts[6] = {&rec.name, &rec.street, &rec.city, &rec.state, &rec.zip, &rec.webSite};
    for (int i = 0; i < 6; ++i)
        crsData_.at(i)->setText(*texts[i]);
    if (crsData_.at(5)->text().isEmpty())
        crsData_.at(5)->setText(QStringLiteral("http://"));
    phoneFld_->setText(rec.phoneNo);
    // A rating above 10 shows as the highest item.
    ratingPop_->setCurrentIndex(int(std::clamp<qint64>(rec.uRating - 1, 0, 9)));
    // A damaged value spoils only its own tee list: everything else is still read, so an update
    // afterwards does not write empty values over columns that were never shown.
    const bool teesRead = tees_.load(rec);
    for (int i = 0; i < CourseTees::kTees; ++i) {
        setTeeColor(i, tees_.tee(i).color);
        showTeeRow(i);
    }
    notesFld_->setPlainText(rec.notes);
    prohibitChange = false;
    loaded_ = record();
    // The same message covers a row read only in part and tee lists that could not be read.
    if (!complete || !teesRead)
        Globals2::gShowMsg(true, QStringLiteral("There was an error reading the course data."),
                           QStringLiteral("Some data may not be displayed."));
}

void CourseInfoCtr::showTeeRow(int tee)
{
    // The tick, rating and slope come from tees_; the colour is set separately through
    // setTeeColor.
    const CourseTees::Tee &t = tees_.tee(tee);
    teePosList_->setTicked(tee, t.ticked);
    teePosList_->setCellText(tee, teePosListBox::RatingCol, t.rating);
    teePosList_->setCellText(tee, teePosListBox::SlopeCol, t.slope);
}

// ================================================================================================
// Save rules and writing
// ================================================================================================

void CourseInfoCtr::storeOpenEdits()
{
    // A Rating or Slope cell still open keeps what was typed; the save that follows is what
    // the host asked for, so taking the text in raises no further change.
    const bool muted = prohibitChange;
    // The earlier mute value is restored rather than reset to false, so a call made inside a muted
    // section stays muted.
    prohibitChange = true;
    teePosList_->commitOpenEditor();
    prohibitChange = muted;
    grid_->reportFocusedField();
}

bool CourseInfoCtr::verifyCrsData()
{
    // Open edits are taken in first, so the check sees what was typed; a refusal is shown and
    // stops the save.
    storeOpenEdits();
    const Notice refused = CourseTees::check(crsData_.at(0)->text(), tees_);
    if (!refused.isSet())
        return true;
    Globals2::gShowNotice(refused);
    return false;
}

bool CourseInfoCtr::readyToStore()
{
    if (!verifyCrsData())
        return false;
    // Only courses with no id or id 0 get their unpicked colours turned white here; addCourse
    // always does it.
    if (!isStoredCourse())
        whitenUnpickedColors();
    return true;
}

bool CourseInfoCtr::addCourse()
{
    if (!verifyCrsData())
        return false;
    whitenUnpickedColors();
    CourseRecord r = record();
    r.id = 0;   // a new id, never one that stored rows (courses, rounds, events) still name
    return DBCtrl::saveRecord(CourseStore::library(), r, window());
}

bool CourseInfoCtr::updateCourse()
{
    if (!verifyCrsData())
        return false;
    CourseRecord r = record();
    if (r.id == 0)
        r.id = -1;   // a course not stored yet has nothing to rewrite
    if (!DBCtrl::saveRecord(CourseStore::library(), r, window()))
        return false;
    // Runs only after the row is committed, so hasEdits() turns false.
    markSaved();
    return true;
}

CourseRecord CourseInfoCtr::record() const
{
    CourseRecord r;
    r.id = id_.value_or(0);
    QString *texts[6] = {&r.name, &r.street, &r.city, &r.state, &r.zip, &r.webSite};
    for (int i = 0; i < 6; ++i)
        *texts[i] = crsData_.at(i)->text();
    r.phoneNo = phoneFld_->text();
    r.uRating = ratingPop_->currentIndex() + 1;
    // The open cell's text is applied to a copy of tees_, so reading the record never changes the
    // working state.
    CourseTees shown = tees_;
    if (const std::optional<teePosListBox::OpenCell> open = teePosList_->openCell()) {
        CourseTees::Tee &t = shown.tee(open->row);
        (open->column == teePosListBox::RatingCol ? t.rating : t.slope) = open->text;
    }
    shown.writeTo(r);
    r.notes = notesFld_->toPlainText();
    return r;
}

void CourseInfoCtr::whitenUnpickedColors()
{
    // A tee colour never picked is stored as white, and becomes white on screen too.
    for (int i = 0; i < CourseTees::kTees; ++i)
        if (myCourse::isEmptyColorSlot(tees_.tee(i).color))
            setTeeColor(i, QColor(Qt::white));
}

void CourseInfoCtr::showStoredTee(int tee)
{
    // With no id on show, or no stored row for it, nothing is restored.
    const std::optional<CourseRecord> stored = id_ ? CourseStore::library().course(*id_) : std::nullopt;
    if (!stored)
        return;   // nothing stored to show
    const bool muted = prohibitChange;
    prohibitChange = true;
    // Restores only this one tee from the stored row, muted so nothing is reported as an edit,
    // then the earlier mute value comes back.
    tees_.restore(tee, stored->tees[size_t(tee)]);
    setTeeColor(tee, tees_.tee(tee).color);
    showTeeRow(tee);
    prohibitChange = muted;
    // The grid is reloaded only when the restored tee is the one it shows.
    if (tee == whichTee)
        loadTeeVals();
}
