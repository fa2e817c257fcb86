#pragma once

#include "Platform/Quick/DesktopSession.h"

namespace Platform {

/// The whole desktop program: parses the command line, opens the window and runs `scene` in it. A link given while
/// the program already runs on the same data folder goes to that one instead. Prints what went wrong and answers
/// non-zero when the app cannot start.
int RunDesktopApp(int argc, char** argv, FirstScene scene);

} // namespace Platform
