#include "courses/courseinfoctr.h"

#include "app/globals2gui.h"
#include "app/modal.h"
#include "courses/mycourse.h"
#include "courses/teelist.h"
#include "golfers/iphonefield.h"
#include "store/dbctrl.h"
#include "store/coursestore.h"
#include "store/dbctrlgui.h"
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
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cmath>
#include <limits>
#include <stdexcept>

using Globals2::gItemValue;

namespace {

// A typed or stored number cut to a whole number toward zero; a number beyond the 64-bit
// range gives the nearest end of it rather than an arbitrary value.
qint64 wholeNumber(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(v));
}

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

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

// The per-tee column names of the Courses table.
QString teeColumn(const char *prefix, int tee)
{
    return QLatin1String(prefix) + QString::number(tee + 1);
}

} // namespace

// ================================================================================================
// Construction
// ================================================================================================

CourseInfoCtr::CourseInfoCtr(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CourseInfoCtr"));
    setFixedSize(672, 640);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    Event_Open();
}

CourseInfoCtr::~CourseInfoCtr() = default;

const QStringList &CourseInfoCtr::teeNames()
{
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

    const QRect fieldRects[6] = {QRect(155, 58, 418, 22),  QRect(155, 92, 418, 22),
                                 QRect(155, 126, 160, 22), QRect(397, 126, 47, 22),
                                 QRect(513, 126, 60, 22),  QRect(155, 160, 360, 22)};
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
    makeField(0);
    caption("Label2", QStringLiteral("Course Name:"), QRect(45, 58, 98, 20));
    caption("Label4", QStringLiteral("Street:"), QRect(63, 92, 80, 20));
    makeField(1);
    makeField(2);
    makeField(3);
    caption("Label5", QStringLiteral("City:"), QRect(63, 126, 80, 20));
    caption("Label6", QStringLiteral("State:"), QRect(325, 126, 60, 20));
    makeField(4);
    caption("Label7", QStringLiteral("Zip:"), QRect(461, 126, 40, 20));
    makeField(5);
    caption("Label8", QStringLiteral("Web Site:"), QRect(63, 160, 80, 20));
    caption("Label9", QStringLiteral("Phone #:"), QRect(63, 194, 80, 20));

    phoneFld_ = new iPhoneField(this);
    phoneFld_->setObjectName(QStringLiteral("phoneFld"));
    phoneFld_->setGeometry(155, 194, 132, 22);
    connect(phoneFld_, &QLineEdit::textEdited, this, [this] { phoneFld_Edited(); });
}

void CourseInfoCtr::createGrid()
{
    Label13 = makeLabel(this, "Label13", QStringLiteral("Hole"), QRect(20, 397, 40, 20), Qt::AlignLeft);
    Label14 = makeLabel(this, "Label14", QStringLiteral("Par"), QRect(20, 427, 40, 20), Qt::AlignLeft);
    Label15 = makeLabel(this, "Label15", QStringLiteral("Rank"), QRect(20, 457, 40, 20), Qt::AlignLeft);

    for (int c = 0; c < 20; ++c) {
        QString text;
        if (c < 9)
            text = QString::number(c + 1);
        else if (c == 9)
            text = QStringLiteral("out");
        else if (c < 19)
            text = QString::number(c);
        else
            text = QStringLiteral("in");
        auto *l = new QLabel(text, this);
        l->setObjectName(indexedName("holeLbl", c));
        l->setGeometry(56 + 30 * c, 397, 26, 20);
        l->setAlignment(Qt::AlignCenter);
        holeLbl_.append(l);
    }

    // Hole index 0..17 -> grid column: holes 10..18 sit right of the "out" column.
    auto gridLeft = [](int hole) { return 56 + 30 * (hole < 9 ? hole : hole + 1); };
    auto makeGridField = [&](const QString &name, int left, int top) {
        auto *f = new QLineEdit(this);
        f->setObjectName(name);
        f->setGeometry(left, top, 26, 22);
        f->setAlignment(Qt::AlignCenter);
        f->installEventFilter(this);
        connect(f, &QLineEdit::textEdited, this, [this] { raiseDataChged(); });
        return f;
    };
    auto makeParFld = [&](int i) {
        QLineEdit *f = makeGridField(indexedName("parFld", i), gridLeft(i), 427);
        parFld_.append(f);
        parFld_Open(f);
    };
    for (int i = 0; i < 9; ++i)
        makeParFld(i);
    outTotFld_ = makeGridField(QStringLiteral("outTotFld"), 326, 427);
    outTotFld_->setReadOnly(true);
    for (int i = 9; i < 18; ++i)
        makeParFld(i);
    inTotFld_ = makeGridField(QStringLiteral("inTotFld"), 626, 427);
    inTotFld_->setReadOnly(true);
    for (int i = 0; i < 18; ++i) {
        QLineEdit *f = makeGridField(indexedName("rankFld", i), gridLeft(i), 457);
        rankFld_.append(f);
        rankFld_Open(f);
    }
}

void CourseInfoCtr::createTeeControls()
{
    IDFld_ = makeLabel(this, "IDFld", QString(), QRect(580, 58, 58, 20), Qt::AlignLeft);
    QFont small = IDFld_->font();
    small.setPointSize(10);
    IDFld_->setFont(small);
    IDFld_->setAutoFillBackground(true);

    notesFld_ = new QTextEdit(this);
    notesFld_->setObjectName(QStringLiteral("notesFld"));
    notesFld_->setGeometry(50, 523, 572, 97);
    notesFld_->setAcceptRichText(false);
    notesFld_->setTabChangesFocus(true);
    notesFld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesFld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesFld_->installEventFilter(this);
    // Unknown words are underlined; the context menu offers the dictionary's suggestions.
    new SpellHighlighter(notesFld_);
    connect(notesFld_, &QTextEdit::textChanged, this, [this] {
        if (!prohibitChange)
            raiseDataChged();
    });

    Label17 = makeLabel(this, "Label17", QStringLiteral("Notes:"), QRect(56, 501, 100, 20), Qt::AlignLeft);

    goToWebBtn_ = new QPushButton(QStringLiteral("Go"), this);
    goToWebBtn_->setObjectName(QStringLiteral("goToWebBtn"));
    goToWebBtn_->setGeometry(527, 160, 52, 20);
    goToWebBtn_->setAutoDefault(false);
    connect(goToWebBtn_, &QPushButton::clicked, this, [this] { goToWebBtn_Action(); });

    teePosList_ = new teePosListBox(this);
    teePosList_->setObjectName(QStringLiteral("teePosList"));
    teePosList_->setGeometry(20, 246, 630, 125);
    connect(teePosList_, &QTableWidget::itemSelectionChanged, this, [this] { teePosList_Change(); });
    connect(teePosList_, &QTableWidget::cellPressed, this, [this](int row, int column) {
        pressedTick = column == teePosListBox::AvailCol ? int(teePosList_->isTicked(row)) : -1;
    });
    connect(teePosList_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { teePosList_CellClick(row, column); });
    connect(teePosList_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == teePosListBox::AvailCol)
            teePosList_CheckChanged(item->row(), item->checkState() == Qt::Checked);
        else
            teePosList_CellEdited(item->row(), item->column());
    });
    teePosList_Open();

    selWarnLbl_ = makeLabel(this, "selWarnLbl",
                            QStringLiteral("Select a tee position and check 'available' to view its data"),
                            QRect(20, 369, 302, 16), Qt::AlignLeft);
    // The hint keeps its place and width; with a wide system font it takes a smaller size
    // rather than losing its last words.
    QFont hint = small;
    while (hint.pointSize() > 7
           && QFontMetrics(hint).horizontalAdvance(selWarnLbl_->text()) > selWarnLbl_->width())
        hint.setPointSize(hint.pointSize() - 1);
    selWarnLbl_->setFont(hint);
    QPalette warn = selWarnLbl_->palette();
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
    connect(duplBtn_, &QToolButton::pressed, this, [this] { duplBtn_MouseDown(); });
    connect(duplBtn_->menu(), &QMenu::aboutToShow, this, [this] { duplBtn_MouseDown(); });
    connect(duplBtn_->menu(), &QMenu::triggered, this,
            [this](QAction *a) { duplBtn_Action(a->data().toInt()); });
    duplBtn_Open();

    clearBtn_ = new QPushButton(QStringLiteral("Clear Tee"), this);
    clearBtn_->setObjectName(QStringLiteral("clearBtn"));
    clearBtn_->setGeometry(544, 371, 70, 20);
    clearBtn_->setFont(small);
    clearBtn_->setAutoDefault(false);
    connect(clearBtn_, &QPushButton::clicked, this, [this] { clearBtn_Action(); });

    advWarnLbl = makeLabel(this, "advWarnLbl", QStringLiteral("Use TAB to advance selection"),
                           QRect(56, 479, 213, 20), Qt::AlignLeft);
    QPalette adv = advWarnLbl->palette();
    adv.setColor(QPalette::WindowText, QColor(255, 10, 6));
    advWarnLbl->setPalette(adv);
    advWarnLbl->hide();

    Label10 = makeLabel(this, "Label10", QStringLiteral("User Rating"), QRect(339, 194, 80, 20),
                        Qt::AlignRight);
    ratingPop_ = new QComboBox(this);
    ratingPop_->setObjectName(QStringLiteral("ratingPop"));
    ratingPop_->setGeometry(435, 194, 80, 20);
    for (int r = 1; r <= 10; ++r)
        ratingPop_->addItem(QString::number(r));
    ratingPop_->setCurrentIndex(0);
    connect(ratingPop_, &QComboBox::currentIndexChanged, this, [this] { ratingPop_Change(); });

    // The grid and its two buttons wait until a ticked tee is selected.
    setVisibles(false);
    Label17->show();
    selWarnLbl_->show();
}

void CourseInfoCtr::setTabOrder()
{
    QList<QWidget *> order;
    for (QLineEdit *f : crsData_)
        order << f;
    order << phoneFld_;
    for (QLineEdit *f : parFld_)
        order << f;
    for (QLineEdit *f : rankFld_)
        order << f;
    order << outTotFld_ << inTotFld_ << notesFld_ << goToWebBtn_ << teePosList_ << duplBtn_
          << clearBtn_ << ratingPop_;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void CourseInfoCtr::Event_Open()
{
    // The ten per-hole lists live as long as the editor; they are cleared and refilled in place.
    for (int i = 0; i < 5; ++i) {
        pars[i] = ValArray();
        ranks[i] = ValArray();
    }
}

// ================================================================================================
// Event routing
// ================================================================================================

int CourseInfoCtr::fieldIndex(const QObject *field)
{
    const QString n = field->objectName();
    const qsizetype open = n.indexOf(u'(');
    return open < 0 ? -1 : n.mid(open + 1, n.size() - open - 2).toInt();
}

bool CourseInfoCtr::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        // A modifier alone is no key of its own; a shortcut (copy, paste, undo ...) goes to the
        // field as it is, and what it changes is reported as the field's edit.
        if (Globals2::gIsModifierOnly(k) || Globals2::gIsShortcut(k))
            return false;
        const QString key = Globals2::gKeyText(k);
        if (auto *f = qobject_cast<QLineEdit *>(watched)) {
            if (crsData_.contains(f))
                return crsData_KeyDown(f, key);
            if (parFld_.contains(f))
                return parFld_KeyDown(f, key);
            if (rankFld_.contains(f))
                return rankFld_KeyDown(f, key);
            if (f == outTotFld_)
                return outTotFld_KeyDown(f, key);
            if (f == inTotFld_)
                return inTotFld_KeyDown(f, key);
        } else if (watched == notesFld_) {
            return notesFld_KeyDown(notesFld_, key);
        }
        break;
    }
    case QEvent::FocusIn:
        if (auto *f = qobject_cast<QLineEdit *>(watched)) {
            if (crsData_.contains(f))
                crsData_GotFocus(f);
            else if (parFld_.contains(f))
                parFld_GotFocus(f);
            else if (rankFld_.contains(f))
                rankFld_GotFocus(f);
            else if (f == outTotFld_)
                outTotFld_GotFocus(f);
            else if (f == inTotFld_)
                inTotFld_GotFocus(f);
        }
        break;
    case QEvent::FocusOut:
        if (auto *f = qobject_cast<QLineEdit *>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (parFld_.contains(f)) {
                parFld_LostFocus(f);
            } else if (rankFld_.contains(f)) {
                // Leaving for another window is no move inside the form: the range test waits.
                const bool inForm = reason != Qt::ActiveWindowFocusReason
                                    && reason != Qt::PopupFocusReason;
                rankRangeTest = inForm;
                rankFld_LostFocus(f);
                rankRangeTest = true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CourseInfoCtr::raiseDataChged()
{
    emit dataChged(!IDFld_->text().isEmpty());
}

bool CourseInfoCtr::isStoredCourse() const
{
    const QString id = IDFld_->text();
    return !id.isEmpty() && id != QLatin1String("0");
}

// ================================================================================================
// Address block, notes, web button, rating
// ================================================================================================

bool CourseInfoCtr::crsData_KeyDown(QLineEdit *, const QString &key)
{
    raiseDataChged();
    if (Globals2::gIsEnterKey(key)) {
        emit returnPressed();
        return true;
    }
    return false;
}

void CourseInfoCtr::crsData_GotFocus(QLineEdit *field)
{
    field->setSelection(0, 255);
    // A mouse click places the cursor after the focus arrived; select once it is done.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus() && !field->hasSelectedText())
            field->setSelection(0, 255);
    });
}

bool CourseInfoCtr::notesFld_KeyDown(QTextEdit *, const QString &key)
{
    raiseDataChged();
    if (Globals2::gIsEnterKey(key)) {
        emit returnPressed();
        return true;
    }
    return false;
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
    return !crsData_.at(0)->text().isEmpty();
}

// ================================================================================================
// Clearing and loading
// ================================================================================================

void CourseInfoCtr::setTeeColor(int tee, const QVariant &slot)
{
    myTeeColors[tee] = slot;
    if (Globals2::gCurCourse)
        Globals2::gCurCourse->teeColors[tee] = slot;
    teePosList_->viewport()->update();
}

void CourseInfoCtr::forgetTeeSelection()
{
    // No tee of the course now shown has been selected: nothing may write into one.
    whichTee = -1;
    advWarnLbl->hide();
    setVisibles(false);
    selWarnLbl_->show();
}

void CourseInfoCtr::clearCrsInfo()
{
    prohibitChange = true;
    forgetTeeSelection();
    IDFld_->clear();
    for (QLineEdit *f : crsData_)
        f->clear();
    crsData_.at(5)->setText(QStringLiteral("http://"));
    phoneFld_->clear();
    for (int i = 0; i < 5; ++i)
        setTeeColor(i, QVariant());
    ratingPop_->setCurrentIndex(0);
    clearCrsStats();
    crsData_.at(0)->setFocus(Qt::OtherFocusReason);
    prohibitChange = false;
}

void CourseInfoCtr::placeData(const std::optional<QSqlQuery> &rs)
{
    if (rs)
        placeData(*rs);
}

void CourseInfoCtr::placeData(const QSqlQuery &rs)
{
    if (!rs.isActive() || !rs.isValid())
        return;
    placeData(rs.record());
}

void CourseInfoCtr::placeData(const QSqlRecord &rec)
{
    if (rec.isEmpty())
        return;
    prohibitChange = true;
    forgetTeeSelection();
    auto column = [&rec](const QString &name) {
        const int i = rec.indexOf(name);
        if (i < 0)
            throw std::runtime_error("missing column " + name.toStdString());
        return rec.value(i);
    };
    // A damaged value spoils only its own part of the form: everything else is still read,
    // so an update afterwards does not write empty values over columns that were never shown.
    bool failed = false;
    auto step = [&failed](auto &&read) {
        try {
            read();
        } catch (const std::exception &) {
            failed = true;
        }
    };
    step([&] { IDFld_->setText(column(QStringLiteral("CourseID")).toString()); });
    const char *addressCols[6] = {"Name", "Street", "City", "State", "Zip", "WebSite"};
    for (int i = 0; i < 6; ++i)
        step([&] { crsData_.at(i)->setText(column(QLatin1String(addressCols[i])).toString()); });
    if (crsData_.at(5)->text().isEmpty())
        crsData_.at(5)->setText(QStringLiteral("http://"));
    step([&] { phoneFld_->setText(column(QStringLiteral("PhoneNo")).toString()); });
    step([&] {
        const qint64 rating = wholeNumber(gItemValue(column(QStringLiteral("URating")).toString()));
        // A rating above 10 shows as the highest item.
        ratingPop_->setCurrentIndex(int(std::clamp<qint64>(rating - 1, 0, 9)));
    });
    for (int i = 0; i < 5; ++i) {
        step([&] { setTeeColor(i, column(teeColumn("TeeColor", i)).toString()); });
        step([&] {
            teePosList_->setCellText(i, teePosListBox::RatingCol, column(teeColumn("TeeRating", i)).toString());
        });
        step([&] {
            teePosList_->setCellText(i, teePosListBox::SlopeCol, column(teeColumn("TeeSlope", i)).toString());
        });
        step([&] { pars[i].setAllVals(column(teeColumn("TeePars", i)).toString()); });
        step([&] { ranks[i].setAllVals(column(teeColumn("TeeRanks", i)).toString()); });
        if (gItemValue(pars[i].getMyVal(0)) > 0)
            teePosList_->setTicked(i, true);
    }
    step([&] { notesFld_->setPlainText(column(QStringLiteral("CrsNotes")).toString()); });
    prohibitChange = false;
    if (failed)
        Globals2::gShowMsg(true, QStringLiteral("There was an error reading the course data."),
                           QStringLiteral("Some data may not be displayed."));
}

// ================================================================================================
// Save rules and writing
// ================================================================================================

void CourseInfoCtr::storeFocusedGridField()
{
    // A Rating or Slope cell still open keeps what was typed; the save that follows is what
    // the host asked for, so taking the text in raises no further change.
    const bool muted = prohibitChange;
    prohibitChange = true;
    teePosList_->commitOpenEditor();
    prohibitChange = muted;
    if (whichTee < 0)
        return;
    QWidget *focused = window()->focusWidget();
    auto *f = qobject_cast<QLineEdit *>(focused);
    if (!f || !f->isVisible())
        return;
    if (const qsizetype i = parFld_.indexOf(f); i >= 0)
        pars[whichTee].setMyVal(int(i), f->text());
    else if (const qsizetype j = rankFld_.indexOf(f); j >= 0)
        ranks[whichTee].setMyVal(int(j), f->text());
}

bool CourseInfoCtr::check4RankDupls() const
{
    // Every ticked tee that holds pars or ranks needs 18 ranks, each a whole number 1 to 18
    // and none used twice.
    for (int t = 0; t < 5; ++t) {
        if (!teePosList_->isTicked(t))
            continue;
        if (pars[t].getAllValsAsStr().isEmpty() && ranks[t].getAllValsAsStr().isEmpty())
            continue;
        if (!ranks[t].isRankSet())
            return true;
    }
    return false;
}

bool CourseInfoCtr::verifyCrsData()
{
    storeFocusedGridField();
    if (crsData_.at(0)->text().isEmpty()) {
        Globals2::gShowMsg(true, QStringLiteral("You must provide a name for this course"),
                           QStringLiteral("Data has not yet been saved."));
        return false;
    }
    bool oneTee = false;
    for (int r = 0; r < 5 && !oneTee; ++r)
        oneTee = teePosList_->isTicked(r)
                 && !teePosList_->cellText(r, teePosListBox::RatingCol).isEmpty()
                 && !teePosList_->cellText(r, teePosListBox::SlopeCol).isEmpty();
    if (!oneTee) {
        Globals2::gShowMsg(true, QStringLiteral("You must provide correct data for at least 1 tee position"),
                           QStringLiteral("After entering data, tick the Available box for that position."));
        return false;
    }
    if (check4RankDupls()) {
        Globals2::gShowMsg(true, QStringLiteral("There are duplicate entries in the handicap rank."),
                           QStringLiteral("Please check your entries."));
        return false;
    }
    return true;
}


bool CourseInfoCtr::addCourse()
{
    if (!verifyCrsData())
        return false;
    return writeCourse(true);
}

bool CourseInfoCtr::updateCourse()
{
    if (!verifyCrsData())
        return false;
    return writeCourse(false);
}

CourseRecord CourseInfoCtr::record() const
{
    CourseRecord r;
    r.id = IDFld_->text().trimmed().toLongLong();
    QString *texts[6] = {&r.name, &r.street, &r.city, &r.state, &r.zip, &r.webSite};
    for (int i = 0; i < 6; ++i)
        *texts[i] = crsData_.at(i)->text();
    r.phoneNo = phoneFld_->text();
    r.uRating = ratingPop_->currentIndex() + 1;
    for (int i = 0; i < 5; ++i) {
        CourseTeeRecord &t = r.tees[size_t(i)];
        t.color = myCourse::colorSlotToText(myTeeColors[i]);
        t.rating = gItemValue(teePosList_->cellText(i, teePosListBox::RatingCol));
        t.slope = wholeNumber(gItemValue(teePosList_->cellText(i, teePosListBox::SlopeCol)));
        t.pars = pars[i].getAllValsAsStr();
        t.ranks = ranks[i].getAllValsAsStr();
    }
    r.notes = notesFld_->toPlainText();
    return r;
}

bool CourseInfoCtr::writeCourse(bool isNew)
{
    const CourseStore store(DBCtrl::CourseData());
    if (!DBCtrl::isCourseDataOpen()) {
        if (isNew)
            QApplication::beep();
        else
            Modal::message(QStringLiteral("Unable to update record"));
        return false;
    }
    QSqlError error;
    if (isNew) {
        // Never an id that stored rows (courses, rounds, events) still name.
        const qint64 courseID = DBCtrl::nextCourseID();
        if (courseID <= 0) {
            QApplication::beep();
            return false;
        }
        // A tee colour never picked is stored as white, and becomes white on screen too.
        for (int i = 0; i < 5; ++i)
            if (myCourse::isEmptyColorSlot(myTeeColors[i]))
                setTeeColor(i, QColor(Qt::white));
        CourseRecord r = record();
        r.id = courseID;
        if (!store.insert(r, &error)) {
            DBCtrl::reportDBError(error);
            return false;
        }
        return true;
    }
    bool ok = false;
    IDFld_->text().toLongLong(&ok);
    const CourseRecord r = record();
    if (!ok || !store.exists(r.id)) {
        Modal::message(QStringLiteral("Unable to update record"));
        return false;
    }
    if (!store.update(r, &error)) {
        DBCtrl::reportDBError(error);
        return false;
    }
    return true;
}
