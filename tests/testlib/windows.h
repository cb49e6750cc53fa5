#pragma once
// Windows of the program brought up for a test the way the program brings them up.

#include <QString>

class CourseInfoCtr;
class mainScrn;
class QWidget;

namespace TestSupport {

// The main window on the open databases, its opening sequence run at once (the timer that
// would start it later is stopped).
mainScrn *openMainWindow();

// The main window as above, active, on its golfer or course page (the tab clicked as a user
// would). The version file's address of every test is set once, in tests/CMakeLists.txt.
enum class MainPage { Golfers = 0, Courses = 1 };
mainScrn *openMainWindow(MainPage page);

// The main window when it is on the screen; none otherwise.
mainScrn *visibleMainWindow();

// With TOLVANE_SHOTS set to a folder, saves a picture of `w` there as "<name>.png".
void saveShot(QWidget *w, const QString &name);

// On the course editor `ed`: the pars ("4,3,5,...") typed one key each from hole 1, the focus
// moving on by itself.
void typeCoursePars(CourseInfoCtr *ed, const QString &pars);
// Then the ranks, from the focused field on: each field's text replaced and left with Tab.
// False when the focus was not on a text field.
bool typeCourseRanks(const QString &ranks);

// The end of a road test: every window closed and deleted, both databases closed.
void closeEverything();

} // namespace TestSupport
