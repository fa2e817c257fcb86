#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The login screen as a player sees it, built from the real views: the sign-in buttons, the progress bar of a
/// sign-in under way, the terms popup in its three modes and the screen's own notices over it. It talks to no server
/// and lives until it is destroyed, which takes its views down.
class LoginScenario final : public Runtime::Object
{
public:
    enum class Screen {
        Buttons,
        Connecting,
        TermsForANewPlayer,
        UpdatedTerms,
        PrivacyNotice,
        Disconnected,
        LoginFailed,
        ForcedUpdate,
        OptionalUpdate
    };

    LoginScenario();
    ~LoginScenario() override;

    /// Completes once the screen's view has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    Runtime::Task<> ShowTerms(Screen screen);
    Runtime::Task<> ShowNotice(Screen screen);

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
