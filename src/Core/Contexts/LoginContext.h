#pragma once

#include "Core/Contexts/BaseContext.h"

namespace Quadrel::Core {

/// The sign-in screen. A slow, dropped or failed game-server connection shows nothing here and starts no reconnect:
/// the user is not signed in to the game server yet.
class LoginContext final : public BaseContext
{
public:
    using BaseContext::BaseContext;

    /// Opens the sign-in screens registered in this context; completes once they are shown.
    Task<> ShowMain(ContextType previous) override;

protected:
    void OnSlowConnection() override {}
    void OnDisconnected() override {}
    void OnConnectionFailed() override {}
    void OnConnected() override {}
};

} // namespace Quadrel::Core
