#pragma once

#include "Runtime/Event.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Engine {

namespace Detail {
struct SharedButtonClick
{
    Runtime::Event<> Clicked;
};
} // namespace Detail

/// Raised after every click that any interactable button delivers, for the click sound. One per run of the app, so
/// that a listener of an earlier run is never called. Kept apart from the buttons so that services can hear it.
inline Runtime::Event<>& ButtonClicks()
{
    return Runtime::RunScoped<Detail::SharedButtonClick>().Clicked;
}

} // namespace Quadrel::Engine
