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

/// The lobby and the screens around it. Its start is guarded: a second `ShowMain` while the first is under way gets
/// the first one's task.
class MenuContext final : public BaseContext
{
public:
    explicit MenuContext(std::shared_ptr<ServiceLocatorType> serviceLocator);

    Task<> ShowMain(ContextType previous) override;

private:
    Task<> Start(ContextType previous);
    /// Back from a table to the room the player sat down from, while the chips still fit the room.
    bool ReturnsToRoom() const;

    Task<> _start;
};

} // namespace Quadrel::Core
