#pragma once

#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Service/TapJoy/ITapJoyTrackHandler.h"
namespace Quadrel::Core {

/// The offer walls of a host without the offer-wall SDK: no wall is open, nothing is earned, no promotion runs, and
/// a show never calls its callbacks back. Every status fetch and promotion check ends at once.
class DummyTapJoyService : public ITapJoyService, public ITapJoyTrackHandler
{
public:
    // Subscribers may attach to these three events, but nothing in this class raises them, so a
    // flow must not wait on one to go on.
    Event<>& OnConnectionSuccess() override { return _connectionSuccess; }
    Event<>& OnConnectionFailed() override { return _connectionFailed; }
    Event<bool>& OnTapJoyServiceStatus() override { return _status; }
    bool IsConnected() const override { return false; }
    // Stays false even after SetTapJoySdkInitialized(true), because the setter keeps nothing.
    bool IsTapJoySdkInitialized() const override { return false; }
    void SetTapJoySdkInitialized(bool) override {}
    bool IsChipOfferActive() const override { return false; }
    bool IsTicketOfferActive() const override { return false; }
    bool HasUnclaimedReward() const override { return false; }
    // The object is its own handler, so callers get a usable reference and need no separate null
    // case.
    ITapJoyTrackHandler& TrackHandler() override { return *this; }
    TapjoyPromoCurrencyType PromoCurrencyType() const override { return TapjoyPromoCurrencyType::None; }
    std::int32_t Multiplier() const override { return 0; }
    std::map<std::string, std::int64_t> Rewards() const override { return {}; }
    void Connect() override {}
    void OnSdkObjectCreated() override {}
    void ShowContent(TapJoy::PlacementType, ContentShown, std::function<void()>) override {}
    // Amounts are discarded, which keeps HasUnclaimedReward false and both Rewards and
    // ClaimRewards empty.
    void AddRewards(std::int64_t, std::int64_t) override {}
    void SetOpenStatus(bool, bool) override {}
    void SetCampaign(TapjoyPromoCurrencyType, std::int32_t) override {}
    Task<std::pair<TapjoyPromoCurrencyType, std::int32_t>> CheckForTapJoyCampaign() override
    {
        // Ends as a success carrying None and 0, the same pair that PromoCurrencyType and
        // Multiplier report.
        return Task<std::pair<TapjoyPromoCurrencyType, std::int32_t>>::FromResult({TapjoyPromoCurrencyType::None, 0});
    }
    std::vector<std::pair<Currency, std::int64_t>> ClaimRewards() override { return {}; }
    // True means the fetch is over, not that a wall is open.
    Task<bool> GetTapJoyStatusData(bool) override { return Task<bool>::FromResult(true); }

    void TrackSeenEvent(TapJoy::PlacementType) override {}
    void TrackClickedEvent(TapJoy::PlacementType) override {}
    void TrackCompletedEvent(TapJoy::PlacementType, const std::string&, const std::string&, const std::string&) override
    {}
    void TrackFailEvent(TapJoy::PlacementType, const std::string&, const std::string&, const std::string&,
                        const std::string&) override
    {}
    void TrackOpenedEvent(TapJoy::PlacementType, bool) override {}
    void TrackOpeningFailed(TapJoy::PlacementType, const std::string&) override {}

private:
    Event<> _connectionSuccess;
    Event<> _connectionFailed;
    Event<bool> _status;
};

} // namespace Quadrel::Core
