/*
 * Supplies the fixture and the fakes for tests of the daily bonus popup and its offer.
 * DailyBonusTest registers the fakes in the master context, where the controllers under test find
 * them, and keeps a shared pointer to each. A test therefore writes a fake's public fields to set
 * the scene, runs the controller, and reads the recorded calls afterwards. OpenPopup covers the
 * usual path of building a controller, showing it and letting it settle.
 */
#pragma once

#include "Core/Controller/Concrete/DailyBonus/DailyBonusController.h"
#include "Core/Controller/Concrete/DailyBonus/DailyBonusOfferController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Utils/Util.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace DailyBonusFixture {

/// A daily bonus whose claim the server answers with `Answer`.
class AnsweringDailyBonus final : public IDailyBonusService
{
public:
    Event<bool, std::int64_t>& OnDailyBonusTickHandler() override { return _tick; }
    DailyBonusData GetDailyBonusData() const override { return Data; }
    void SetDailyBonusData(DailyBonusData data) override { Data = std::move(data); }
    // Answer replaces Data before the task is returned, so a later GetDailyBonusData sees the
    // state after the claim. A test has to fill Answer before the claim, or Data falls back to a
    // default value. The task is already complete when the caller gets it.
    Task<DailyBonusData> SendDailyBonusRequest(DailyBonusRequestType type, bool) override
    {
        Requests.push_back(type);
        Data = Answer;
        return Task<DailyBonusData>::FromResult(Data);
    }
    Event<DailyBonusData>& OnDailyBonusDataReceived() override { return _received; }
    Event<std::int64_t>& OnDailyBonusClaimed() override { return _claimed; }
    // Keeps the prize for the test and does not raise _claimed, so handlers of OnDailyBonusClaimed
    // hear nothing from this call.
    void InvokeDailyBonusClaimed(std::int64_t prize) override { Claimed.push_back(prize); }
    Event<>& OnGamePlayerRequiredToClaim() override { return _gamePlayRequired; }
    void CancelDailyBonusTick() override {}
    std::pair<bool, DailyBonusStatus> CheckForAvailability() override
    {
        // Availability follows from Status alone: ReadyToClaim gives true, and any other status
        // gives false together with that status.
        return {Data.Status == DailyBonusStatus::ReadyToClaim, Data.Status};
    }

    DailyBonusData Data;
    DailyBonusData Answer;
    std::vector<DailyBonusRequestType> Requests;
    std::vector<std::int64_t> Claimed;

private:
    Event<bool, std::int64_t> _tick;
    Event<DailyBonusData> _received;
    Event<std::int64_t> _claimed;
    Event<> _gamePlayRequired;
};

// Answers the waiting and the immediate offer queries from the one Offer field, so they cannot
// disagree. An empty Offer means that no offer is known, which a test gets with reset().
class HeldOffer final : public IUserFeatureService
{
public:
    Task<std::optional<DailyBonusExtraChipOffer>> GetDailyBonusExtraChipOfferAsync() override
    {
        return Task<std::optional<DailyBonusExtraChipOffer>>::FromResult(Offer);
    }
    Task<std::optional<DailyBonusExtraChipOffer>> SendUserFeaturesRequest() override
    {
        return GetDailyBonusExtraChipOfferAsync();
    }
    std::optional<DailyBonusExtraChipOffer> GetDailyBonusExtraChipOffer() const override { return Offer; }
    std::optional<ExpBoostModel> GetExpBoostModel() const override { return std::nullopt; }
    bool IsReady() const override { return true; }
    Event<>& OnGameFeaturesUpdated() override { return _updated; }

    std::optional<DailyBonusExtraChipOffer> Offer;

private:
    Event<> _updated;
};

// Keeps what the controller last handed to the view. Config and Grade stay empty until their
// setters run, so a test can tell a call that never came from one with default values.
class FakeDailyBonusView final : public FakeView, public IDailyBonusView
{
public:
    void SetListener(Handle<IDailyBonusListener> listener) override { Listener = std::move(listener); }
    void SetView(const DailyBonusViewConfig& data) override { Config = data; }
    void SetVip(VipGradeType grade, const VipLevel&) override { Grade = grade; }

    Handle<IDailyBonusListener> Listener;
    std::optional<DailyBonusViewConfig> Config;
    std::optional<VipGradeType> Grade;
};

// Fills the listener argument of the controllers' constructors; a Dispose notice needs no reaction
// here.
class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

// Only the multiplier and the active flag vary between tests. The remaining values are fixed, with
// Countdown at 3600 and a seven-day duration.
inline DailyBonusExtraChipOffer Offer(std::int32_t multiplier, bool active)
{
    return {.IsActive = active,
            .Countdown = 3600,
            .PackageType = "DAILY_BONUS_EXTRA_CHIP",
            .OfferInfo = {.Multiplier = multiplier, .DurationInDays = 7, .IntervalInHours = 4}};
}

class DailyBonusTest : public ShellTest
{
protected:
    // The fakes are created by the member initialisers below, which run before this body, so each
    // pointer registered here is already set.
    DailyBonusTest()
    {
        MasterBound->Add<IDailyBonusService>(DailyBonus);
        MasterBound->Add<IUserFeatureService>(Features);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IVipService>(Vip);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<ProductsData>(Products);
        MasterBound->Add<UserModel>(User);
        Views->Makers[ViewName::DailyBonusView] = [] { return New<FakeDailyBonusView>(); };
        User->UserId = "u1";
        DailyBonus->Data.Status = DailyBonusStatus::ReadyToClaim;
        Vip->Info = UserVipInfo{.Point = 10, .Level = VipGradeType::Gold};
        Vip->Level = VipLevel{.LevelName = VipGradeType::Gold, .DailyBonusGiftPercentage = 10};
    }

    // Show returns a task that nobody awaits here, so Settle has to run before the caller looks at
    // the popup. The caller receives the shared pointer and should hold it for as long as it needs
    // the controller.
    std::shared_ptr<DailyBonusController> OpenPopup()
    {
        auto popup = New<DailyBonusController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                               New<CampaignBase>(CampaignId::DailyBonusCampaign));
        popup->Show().Forget();
        Settle();
        return popup;
    }

    std::shared_ptr<AnsweringDailyBonus> DailyBonus = New<AnsweringDailyBonus>();
    std::shared_ptr<HeldOffer> Features = New<HeldOffer>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<RecordedVip> Vip = New<RecordedVip>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<ProductsData> Products = New<ProductsData>();
    std::shared_ptr<UserModel> User = New<UserModel>();
};

} // namespace DailyBonusFixture

using namespace DailyBonusFixture;
