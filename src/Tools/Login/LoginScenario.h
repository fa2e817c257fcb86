#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The login screen as a player sees it, built from the real view: the sign-in buttons, or the progress bar of a
/// sign-in under way. It talks to no server and lives until it is destroyed, which takes its view down.
class LoginScenario final : public Runtime::Object
{
public:
    enum class Screen { Buttons, Connecting };

    LoginScenario();
    ~LoginScenario() override;

    /// Completes once the screen's view has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
