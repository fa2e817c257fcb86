#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/AuthenticateResponse.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IPrefs;

/// Applies the sign-in reply to the whole client in a fixed order, and ends every reply, also a refused or an
/// unreadable one, with exactly one authentication result on the user model, for which the sign-in waits.
class AuthenticateResponseCommand final : public AbstractResponseCommand<AuthenticateResponse>
{
public:
    /// The play source of a sign-in that restores a lost connection; it tracks no sign-in events.
    static constexpr std::string_view ReconnectSource = "reconnect";
    static constexpr int BannedStatus = 80;

    explicit AuthenticateResponseCommand(const ServiceLocatorPtr& locator) : _locator(locator) {}

protected:
    void ExecuteCommand(AuthenticateResponse& reply) override;
    std::shared_ptr<AuthenticateResponse> ReplyForUnreadableMessage() override { return Refusal(); }

private:
    void ApplyBan(const AuthenticateResponse& reply) const;
    void ApplyRooms(const AuthenticateResponse& reply) const;
    void ApplyLegal(const AuthenticateResponse& reply) const;
    void ApplyTable(AuthenticateResponse& reply) const;
    void ApplyFriends(const AuthenticateResponse& reply) const;
    void ApplyVured(const AuthenticateResponse& reply) const;
    void ApplyGifts(const AuthenticateResponse& reply) const;
    void ApplyUser(const AuthenticateResponse& reply) const;
    void ApplyTournament(const AuthenticateResponse& reply) const;
    void TrackSignIn() const;

    ServiceLocatorPtr _locator;
};

} // namespace Quadrel::Core
