#pragma once

namespace Corvane::Core {

/// The engine screen, in pixels and dots per inch; 0 when it cannot be read.
struct ScreenInfo
{
    static int Width();
    static int Height();
    static float Dpi();
};

} // namespace Corvane::Core
