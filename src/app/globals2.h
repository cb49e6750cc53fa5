#pragma once
// Process-wide globals and the small helpers every window shares.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Prefs;
class myCourse;
class QKeyEvent;
class QPrinter;
class QWidget;

namespace Globals2 {

// --- globals -------------------------------------------------------------------------------
extern Prefs *gPrefs;                          // the settings; made by App::Event_Open, never replaced
extern std::shared_ptr<myCourse> gCurCourse;   // the course in use, or none
extern QHash<qint64, QString> gPartiDict;      // golfer id -> display name for the open event
extern QString gPrinterSettings;               // page setup accepted during this run (empty: none yet)
extern QStringList gColorDesc;                 // names of the nine tee colours
extern QList<QColor> gColorList;               // the nine tee colours, parallel to gColorDesc

void setColors_Desc();

// --- notices, questions, page setup ----------------------------------------------------------
void gShowMsg(bool isStop, const QString &msg, const QString &explanation);
// 0 action button, 1 cancel button (also Escape / close), 2 the "Don't Save." button
int gShowMsgDlog(const QString &actionCaption, const QString &cancelCaption, bool showAlternate,
                 const QString &msg, const QString &explanation);
// Applies the run's page setup to the printer, asking for it with the page-setup dialog
// (pre-filled with the current setup) when there is none yet or when `alwaysAsk` is set.
// Returns false when the user cancelled.
bool gGetPrinterSetup(QPrinter &printer, bool alwaysAsk = false);

// Places a window in the middle of the primary screen's free area.
void gCenterOnScreen(QWidget *window);

// --- text, number and key helpers -----------------------------------------------------------
bool gIsEnterKey(const QString &key);
bool gIsEnterKey(const QKeyEvent *event);
// The typed key as the one-character text the key handlers test: Return gives code 13, the
// keypad's Enter code 3, Escape 27, Tab (and Shift+Tab) 9, Backspace 8, the arrow keys 28 to 31
// (left, right, up, down); any other key its first typed character. Control characters typed
// with Ctrl (Ctrl+C is code 3, the Enter code) give an empty text: they are shortcuts, not keys.
QString gKeyText(const QKeyEvent *event);
// Shift, Ctrl, Alt and the like pressed on their own.
bool gIsModifierOnly(const QKeyEvent *event);
// A key pressed with Ctrl (or Meta): a shortcut such as copy or paste.
bool gIsShortcut(const QKeyEvent *event);
QString LTrim(const QString &s, const QString &chars);
QString RTrim(const QString &s, const QString &chars);
double gItemValue(const QString &item);   // the number an item begins with; 0 when none
int gParseTotsOfCSVArray(const QString &csv);
int gParseTotalsOfArray(const QStringList &items);
int gParseTotsOfCSVByRange(const QString &csv, int first, int last);
bool gIsValInRange(qint64 a, qint64 b, qint64 tolerance);
qint64 gLimitValueRange(qint64 value, qint64 lo, qint64 hi);
QStringList gIntArray2StrArray(const QList<qint64> &ints);
QString gCalcDblToNPlaces(double value, int places);
QString gEncaseParen(const QString &s);

} // namespace Globals2
