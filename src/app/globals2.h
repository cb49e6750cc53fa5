#pragma once
// Process-wide globals and the plain helpers (texts, numbers) shared by every part of the program.
// The prompt, window and key-event helpers of the same namespace are in app/globals2gui.h.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Prefs;
class myCourse;

namespace Globals2 {

// --- globals -------------------------------------------------------------------------------
extern Prefs *gPrefs;                          // the settings; made by App::Event_Open, never replaced
extern std::shared_ptr<myCourse> gCurCourse;   // the course in use, or none
extern QHash<qint64, QString> gPartiDict;      // golfer id -> display name for the open event
extern QString gPrinterSettings;               // page setup accepted during this run (empty: none yet)
extern QStringList gColorDesc;                 // names of the nine tee colours
extern QList<QColor> gColorList;               // the nine tee colours, parallel to gColorDesc

void setColors_Desc();

// --- text and number helpers -----------------------------------------------------------
bool gIsEnterKey(const QString &key);
QString LTrim(const QString &s, const QString &chars);
QString RTrim(const QString &s, const QString &chars);
double gItemValue(const QString &item);   // the number an item begins with; 0 when none
// A number cut toward zero to a whole number; beyond the 64-bit range the nearest end of it.
qint64 gWholeNumber(double value);
// A whole number held within the range of int: beyond it, the nearest end.
int gToInt(qint64 value);
// a + b; a sum beyond the 64-bit range is held at its nearest end.
qint64 gAddWhole(qint64 a, qint64 b);
int gParseTotsOfCSVArray(const QString &csv);
int gParseTotalsOfArray(const QStringList &items);
int gParseTotsOfCSVByRange(const QString &csv, int first, int last);
bool gIsValInRange(qint64 a, qint64 b, qint64 tolerance);
qint64 gLimitValueRange(qint64 value, qint64 lo, qint64 hi);
QStringList gIntArray2StrArray(const QList<qint64> &ints);
QString gCalcDblToNPlaces(double value, int places);
QString gEncaseParen(const QString &s);

} // namespace Globals2
