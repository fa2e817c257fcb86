#pragma once

#include "Platform/Quick/DesktopSession.h"

namespace Platform {

/// Sets what the desktop host asks of Qt, where the environment does not say otherwise: the software renderer, and a
/// window that draws what it was asked to in the same pass of the event loop instead of waking again a few
/// milliseconds later, which would cost a second wake-up for every drawing. Call it before the `QGuiApplication`.
void ChooseQtDefaults();

/// The whole desktop program: parses the command line, opens the window and runs `scene` in it. A link given while
/// the program already runs on the same data folder goes to that one instead. Prints what went wrong and answers
/// non-zero when the app cannot start.
int RunDesktopApp(int argc, char** argv, FirstScene scene);

} // namespace Platform
