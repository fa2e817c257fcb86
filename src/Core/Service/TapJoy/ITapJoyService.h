#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

class ITapJoyTrackHandler;

namespace TapJoy {

/// The two offer walls; the SDK knows each by its member name.
enum class PlacementType : std::int32_t { None = -1, TicketsOfferWall = 0, ChipsOfferWall = 1 };
QUADREL_ENUM(PlacementType, None, TicketsOfferWall, ChipsOfferWall)

} // namespace TapJoy

enum class TapjoyPromoCurrencyType : std::int32_t { None = 0, Chip = 1, Ticket = 2 };
QUADREL_ENUM(TapjoyPromoCurrencyType, None, Chip, Ticket)

/// The codes of an offer wall's "content shown" callback.
enum class TapJoyStatusCode : std::int32_t {
    Success = 200,
    NotConnected = 401,
    SdkNotInitialized = 402,
    PlacementNotFound = 404
};

/// The offer walls that pay chips and tickets: the SDK's connection and content, and what the web API says of them
/// (which walls are open, rewards earned and not yet collected, a running promotion). It grants nothing itself.
class ITapJoyService : public virtual Object
{
public:
    using ContentShown = std::function<void(bool shown, int statusCode)>;

    virtual Event<>& OnConnectionSuccess() = 0;
    virtual Event<>& OnConnectionFailed() = 0;
    /// Raised with "any offer wall open" whenever the open status is set.
    virtual Event<bool>& OnTapJoyServiceStatus() = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsTapJoySdkInitialized() const = 0;
    virtual void SetTapJoySdkInitialized(bool initialized) = 0;
    virtual bool IsChipOfferActive() const = 0;
    virtual bool IsTicketOfferActive() const = 0;
    virtual bool HasUnclaimedReward() const = 0;
    virtual ITapJoyTrackHandler& TrackHandler() = 0;
    virtual TapjoyPromoCurrencyType PromoCurrencyType() const = 0;
    virtual std::int32_t Multiplier() const = 0;
    /// The uncollected rewards by placement, "C" for chips and "T" for tickets.
    virtual std::map<std::string, std::int64_t> Rewards() const = 0;
    virtual void Connect() = 0;
    virtual void OnSdkObjectCreated() = 0;
    virtual void ShowContent(TapJoy::PlacementType placementType, ContentShown onContentShown,
                             std::function<void()> onContentDismissed) = 0;
    virtual void AddRewards(std::int64_t totalChip, std::int64_t totalDiamond) = 0;
    virtual void SetOpenStatus(bool isChipOpen, bool isTicketOpen) = 0;
    virtual void SetCampaign(TapjoyPromoCurrencyType currencyType, std::int32_t multiplier) = 0;
    /// A fresh promotion state; cancelled when no promotion runs.
    virtual Task<std::pair<TapjoyPromoCurrencyType, std::int32_t>> CheckForTapJoyCampaign() = 0;
    /// Takes every queued reward, in queue order.
    virtual std::vector<std::pair<Currency, std::int64_t>> ClaimRewards() = 0;
    /// At most once a minute unless forced; shared while one is in flight.
    virtual Task<bool> GetTapJoyStatusData(bool isForcedUpdate) = 0;
};

} // namespace Quadrel::Core
