#pragma once

#include "Runtime/Event.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The attribution SDK's marketing events and purchases, the player's invite link, and the game's own links made
/// from attribution deep links.
class IAppsFlyerTrackService : public virtual Object
{
public:
    /// A deep link of the game, made from an attribution deep link.
    virtual Event<std::string>& OnAppsflyerLinkReceived() = 0;
    /// The player's personal invite link; empty until the SDK has made it.
    virtual std::string InviteURL() const = 0;
    virtual void TrackEvent(std::string_view eventName) = 0;
    /// Sends the event once per install for `uniqueKey`.
    virtual void TrackEventOnce(std::string_view eventName, std::string_view uniqueKey) = 0;
    virtual void TrackPurchase(std::string_view eventName, std::string_view price, std::string_view currencyCode,
                               std::string_view transactionId) = 0;
    virtual void TrackAdMonetization(std::string_view revenue, std::string_view currency) = 0;
    /// The player signed in: names the player to the SDK, reports the sign-in and asks for the invite link.
    virtual void OnUserAuthenticated(std::string_view eventName, std::string_view vyid, std::string_view userId) = 0;

    /// The outcomes of an invite-link request made through the entry object; a tracker that keeps no link may
    /// ignore them.
    virtual void OnInviteLinkGenerated(std::string /*link*/) {}
    virtual void OnInviteLinkGeneratedFailure(std::string /*error*/) {}
    virtual void OnOpenStoreLinkGenerated(std::string /*link*/) {}
};

} // namespace Quadrel::Core
