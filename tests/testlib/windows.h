#pragma once
// Windows of the program brought up for a test the way the program brings them up.

class mainScrn;

namespace TestSupport {

// The main window on the open databases, its opening sequence run at once (the timer that
// would start it later is stopped).
mainScrn *openMainWindow();

} // namespace TestSupport
