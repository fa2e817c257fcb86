#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <string>

namespace Platform {

/// The offer-wall SDK as the game reaches it: its connection, the player's id and privacy choices, and the content
/// of named placements. Every answer comes in a later frame through the events, never inside the call.
class IOfferWallSdk : public virtual Object
{
public:
    virtual void Connect(const std::string& sdkKey) = 0;
    virtual bool IsConnected() const = 0;
    /// Makes the placement known to the SDK under its name.
    virtual void CreatePlacement(const std::string& name) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual void ShowContent(const std::string& placement) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// The US privacy string, e.g. "1YNN".
    virtual void SetUsPrivacy(const std::string& value) = 0;
    virtual void SetSubjectToGdpr(bool subject) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void OptOutAdvertisingId(bool optOut) = 0;

    Event<> OnConnectSuccess;
    Event<int, const std::string&> OnConnectFailure;
    Event<> OnSetUserIdSuccess;
    Event<const std::string&> OnSetUserIdFailure;
    Event<const std::string&> OnContentReady;
    Event<const std::string&> OnContentShown;
    Event<const std::string&> OnContentDismissed;
};

} // namespace Platform
