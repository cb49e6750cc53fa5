#pragma once
// Windows of the program brought up for a test the way the program brings them up.

class mainScrn;

namespace TestSupport {

// The main window on the open databases, its opening sequence run at once (the timer that
// would start it later is stopped).
mainScrn *openMainWindow();

// The main window as above, active, on its golfer or course page (the tab clicked as a user
// would). The version file's address of every test is set once, in tests/CMakeLists.txt.
enum class MainPage { Golfers = 0, Courses = 1 };
mainScrn *openMainWindow(MainPage page);

// The end of a road test: every window closed and deleted, both databases closed.
void closeEverything();

} // namespace TestSupport
