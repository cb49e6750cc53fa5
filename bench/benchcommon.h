#pragma once
// What every benchmark program shares: its process set up like a test's (a temporary home, the
// offscreen platform, the program's start-up without the update check), a new league to fill,
// timing loops that give medians, a window shown and painted, and the printed lines of a figure
// with its ratio to a baseline.

#include "entry/app.h"
#include "testlib/coreenv.h"

#include <QList>
#include <QString>
#include <functional>

class QSqlQuery;
class QWidget;

namespace Bench {

// The benchmark's process: HOME and the XDG folders point at a fresh temporary folder and the
// platform is offscreen (unless QT_QPA_PLATFORM says otherwise) before the application starts;
// then the program's start-up runs, with no update check.
class Program
{
public:
    Program(int &argc, char **argv);
    // The temporary folder, for files of the benchmark's own.
    QString home() const { return env_.root(); }

private:
    TestSupport::IsolatedEnv env_;   // before app_: set before the application exists
    App app_;
};

// The course database opened (made when missing) and the new league `name` made and connected.
bool newLeague(const QString &name = QStringLiteral("Bench_2026"));
// The course database and the stored league `name` opened.
bool openLeague(const QString &name);

// Adds `golfers` golfers to the open league and `courses` courses to the course database, each
// in one transaction.
void addGolfersAndCourses(int golfers, int courses);

// Ends the benchmark with the query's error when a statement of its set-up failed.
void check(bool ok, const QSqlQuery &q);

// The middle value (0 when there is none).
double median(QList<double> ms);
// Milliseconds of one call of `work`.
double msOf(const std::function<void()> &work);
// Milliseconds of each of `runs` calls of `work`, in order.
QList<double> timeRuns(int runs, const std::function<void()> &work);
// The median milliseconds of `runs` calls of `work`.
double medianMs(int runs, const std::function<void()> &work);

// Shows `w` and paints it at once, the events that follow handled.
void showAndPaint(QWidget &w);

// Figures printed one a line: the name in a column of `width`, the milliseconds, and the
// ratio to a baseline when one is given, e.g. "  card saved   0.412 ms  ( 12.3 x baseline)".
struct Lines
{
    int width = 44;
    int msDecimals = 2;
    int ratioDecimals = 1;
    const char *against = "baseline";

    void line(const char *what, double ms, double baseline = 0) const;
};

} // namespace Bench
