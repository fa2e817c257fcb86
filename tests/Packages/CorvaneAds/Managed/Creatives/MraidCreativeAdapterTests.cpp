/*
 * Drives creative adapters against a scripted companion plugin and checks what comes out: delegate
 * calls, stored reports, warnings and changes to the line item. Two plain tests build an adapter
 * directly and look at values derived from its item. The fixture's tests mostly make a
 * MraidCreativeAdapter, send messages addressed by its handle's hash, and step the loop so that
 * they can arrive before anything is checked. Adapter and test share one LineItem, so an edit on
 * either side is seen by the other.
 */
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"

#include "Packages/CorvaneAds/Managed/CompanionFixture.h"
#include "Packages/CorvaneAds/Managed/Creatives/ConsentManagementCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/Creatives/MraidCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/MemoryStore.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Json/JsonValue.h"

namespace Corvane::Ads::Managed {
namespace {

/// Counts what its adapters tell it.
class RecordingDelegate final : public ICreativeAdapterDelegate
{
public:
    void OnLoadedAd(const std::shared_ptr<ICreativeAdapter>&) override { Heard.push_back("loaded"); }
    void OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>&, const std::string& message) override
    {
        Heard.push_back("failed:" + message);
    }
    void OnDisplayedAd(const std::shared_ptr<ICreativeAdapter>&) override { Heard.push_back("displayed"); }
    void OnFailedToDisplayAd(const std::shared_ptr<ICreativeAdapter>&) override { Heard.push_back("failedToDisplay"); }
    void OnClickedAd(const std::shared_ptr<ICreativeAdapter>&) override { Heard.push_back("clicked"); }
    void OnAdResized() override {}
    void OnReceivedIlrd() override {}
    bool IsCloseAllowed() const override { return false; }
    void SetCloseAllowed() override { Heard.push_back("closeAllowed"); }
    void RestartCloseDelay() override {}
    void PauseCloseDelayTimer() override {}
    void ResumeCloseDelayTimer() override {}
    void OnAdCollapsed() override {}
    void OnIncentivizedAdCredit() override { Heard.push_back("credit"); }
    void OnClosedAd(const std::shared_ptr<ICreativeAdapter>&) override { Heard.push_back("closed"); }
    void OnCreativeAdapterRequestClose(const std::shared_ptr<ICreativeAdapter>&) override
    {
        Heard.push_back("requestClose");
    }

    // Calls in the order they arrived, a load failure with its message after the colon. Callbacks
    // with empty bodies leave no trace here, so a test cannot detect them.
    std::vector<std::string> Heard;
};

// Each content's Vic is made from its kind's numeric value, so the Vic alone tells which content
// was chosen: Content yields vic-1 and ThirdParty vic-3.
std::shared_ptr<LineItem> RichItem(std::vector<ContentClassType> classes = {ContentClassType::Content})
{
    auto item = std::make_shared<LineItem>();
    item->LineItemId = 7;
    item->CreativeId = 42;
    item->Type = AdSlotType::Interstitial;
    item->CreativeType = AdCreativeType::Rich;
    item->CPM = 2.5;
    for (const ContentClassType kind : classes)
        item->AdContents.push_back(AdContent{.ContentClass = kind, .Vic = "vic-" + std::to_string(int(kind))});
    return item;
}

class CreativeAdapterTest : public CompanionTest
{
protected:
    // The members are built before this body runs, so the service starts with its store in place;
    // the destructor stops it while the store is still alive.
    CreativeAdapterTest() { _reports->Start(); }
    ~CreativeAdapterTest() override { _reports->Destroy(); }

    std::shared_ptr<MraidCreativeAdapter> Make(std::shared_ptr<LineItem> item = RichItem())
    {
        // The default item is created anew for every call. Pass one explicitly to keep a pointer
        // to what the adapter changes.
        return MraidCreativeAdapter::Create(std::move(item), _delegate, _reports, RichPlacementType::Interstitial, {});
    }

    std::shared_ptr<RecordingDelegate> _delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<Testing::MemoryStore> _store = std::make_shared<Testing::MemoryStore>();
    std::shared_ptr<ReportService> _reports = std::make_shared<ReportService>(nullptr, _store, AdEngineEndpoint{});
};

TEST(CreativeAdapterBaseTest, TakesTheFirstContentOrThirdPartyAssetAndPricesTheImpressionFromTheCpm)
{
    // BrandedAsset comes first but is not eligible, so the selection moves on to ThirdParty, whose
    // numeric value 3 gives vic-3.
    const auto item = RichItem({ContentClassType::BrandedAsset, ContentClassType::ThirdParty});
    ConsentManagementCreativeAdapter adapter(item, {}, nullptr);
    EXPECT_EQ(adapter.GetVic(), "vic-3");
    EXPECT_TRUE(adapter.ValidateAd().IsValid()) << "a consent creative needs no asset";
    // CPM is the price of a thousand impressions: 2.5 / 1000 = 0.0025 for a single one.
    EXPECT_DOUBLE_EQ(adapter.GetRevenue().value(), 0.0025);
    EXPECT_DOUBLE_EQ(adapter.GetPublisherRevenue().value(), 0.0025);
    EXPECT_EQ(adapter.GetCreativeId(), "42");
    EXPECT_EQ(adapter.GetAdUnitFormat(), "Interstitial");

    // Neither kind can be selected, so the result tests as false.
    EXPECT_FALSE(CreativeAdapterBase::SelectAdContent(
        RichItem({ContentClassType::Unsupported, ContentClassType::DapAsset}).get()));
    // Changed after the adapter was built: the id is read from the shared item at the call, and 0
    // counts as having none.
    item->CreativeId = 0;
    EXPECT_EQ(adapter.GetCreativeId(), std::nullopt);
}

TEST(CreativeAdapterBaseTest, TheRewardedCustomDataIsTheShowingsJsonInBase64)
{
    auto item = RichItem();
    item->AdSlotName = "reward";
    item->ImpressionId = "imp-7";
    ConsentManagementCreativeAdapter adapter(item, {}, nullptr);
    const auto data = adapter.CreateCustomData("shop");
    ASSERT_TRUE(data);
    // The encoding is undone in reverse, Base64 first and JSON second. The ids must still be
    // numbers in it, and adUnitId carries the chosen content's Vic.
    const auto json = Platform::JsonValue::Parse(Platform::FromBase64(*data).value());
    EXPECT_EQ(json.Find("adSlotName")->AsString(), "reward");
    EXPECT_EQ(json.Find("lineItemId")->AsInt64(), 7);
    EXPECT_EQ(json.Find("creativeId")->AsInt64(), 42);
    EXPECT_EQ(json.Find("impressionId")->AsString(), "imp-7");
    EXPECT_EQ(json.Find("surfaceName")->AsString(), "shop");
    EXPECT_EQ(json.Find("adUnitId")->AsString(), "vic-1");
}

TEST_F(CreativeAdapterTest, WithoutAUsableAssetTheCreativeIsInvalid)
{
    const auto adapter = Make(RichItem({ContentClassType::Unsupported, ContentClassType::DapAsset}));
    EXPECT_EQ(adapter->ValidateAd().ErrorMessage, "ad response had no content");
}

TEST_F(CreativeAdapterTest, TheCompanionGetsTheLineItemWithItsOpacityInPercentAndItsNamesAsWritten)
{
    auto item = RichItem();
    // Opacity is a fraction here and a whole percentage for the companion: 0.5 * 100 = 50.
    item->AdContents[0].Opacity = 0.5F;
    item->CreativeType = AdCreativeType::Dap_With_FullScreen_Ad;
    const auto json = Platform::JsonValue::Parse(NativeCreativeAdapter::BuildLineItemString(*item));
    EXPECT_EQ(json.Find("type")->AsString(), "Interstitial");
    const auto& creative = json.Find("creatives")->AsArray().at(0);
    EXPECT_EQ(creative.Find("type")->AsString(), "DAP_WITH_FULLSCREEN_AD");
    const auto& content = creative.Find("contents")->AsArray().at(0);
    EXPECT_EQ(content.Find("opacity")->AsInt64(), 50);
    EXPECT_EQ(content.Find("class")->AsString(), "content");
    EXPECT_EQ(content.Find("vendorIntegrationCode")->AsString(), "vic-1");
}

TEST_F(CreativeAdapterTest, CallbacksReachTheDelegateOnlyUntilTheAdapterIsDestroyed)
{
    _companion.ScriptDefaultLoad(Sandbox::EngineCompanionPlugin::LoadOutcome::Fails);
    const auto adapter = Make();
    adapter->LoadAd();
    Step(3);
    EXPECT_EQ(_delegate->Heard, std::vector<std::string>{"failed:no fill"});

    adapter->DestroyAd();
    // The hash is still readable after DestroyAd, but no live adapter answers to it. The message
    // ends in a warning, and the one entry in Heard is the earlier load failure.
    _companion.SendAbout("OnCreativeAdapterAdLoaded", adapter->Handle().Hash());
    Step(3);
    EXPECT_EQ(_delegate->Heard.size(), 1u);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{std::string(UniZuvaNativeMessageReceiver::HandleNotFoundWarning(
                                  UniZuvaNativeMessageReceiver::Route::CreativeEvents))});
}

TEST_F(CreativeAdapterTest, ACreativesOwnReportGoesOutUnderItsTypeWithItsOtherFields)
{
    const auto adapter = Make();
    // The fields are given without the object's braces. In the stored event eventType has become
    // type, hashCode is gone, and at passes through unchanged.
    _companion.SendAbout("OnReportServiceReport", adapter->Handle().Hash(), R"("eventType":"video_start","at":3)");
    Step(3);
    ASSERT_EQ(_store->Added.size(), 1u);
    const auto fields = _store->Added[0].ToDictionary().value();
    EXPECT_EQ(*fields.Find("type")->AsString(), "video_start");
    EXPECT_EQ(*fields.Find("at")->AsInteger(), 3);
    EXPECT_FALSE(fields.Contains("hashCode"));
    EXPECT_FALSE(fields.Contains("eventType"));
}

TEST_F(CreativeAdapterTest, ANewProviderPayloadReplacesTheCreditsOnlyWithItsSignature)
{
    // The credit hangs off the item, which the test keeps, so an update made through the adapter
    // is visible without asking it.
    auto item = RichItem();
    item->IncentivizedCredit = std::make_shared<UniZuvaCredit>();
    item->IncentivizedCredit->ProviderPayload = "old";
    const auto adapter = Make(item);
    // An empty signature voids the whole update: the payload must not change without the signature
    // that belongs to it.
    _companion.SendAbout("OnIncentivizedCreditUpdate", adapter->Handle().Hash(), R"("payload":"new","signature":"")");
    Step(3);
    EXPECT_EQ(item->IncentivizedCredit->ProviderPayload, "old");
    _companion.SendAbout("OnIncentivizedCreditUpdate", adapter->Handle().Hash(),
                         R"("payload":"new","signature":"sig")");
    Step(3);
    EXPECT_EQ(item->IncentivizedCredit->ProviderPayload, "new");
    EXPECT_EQ(item->IncentivizedCredit->ProviderPayloadSignature, "sig");
}

TEST_F(CreativeAdapterTest, ShowingInAContainerOfAnotherKindOnlyWarns)
{
    // Implements the interface but offers no native handle, which ShowAd needs before it can call
    // the companion.
    class OtherContainer final : public IAdContainer
    {
    public:
        void CloseAd() override {}
    };
    const auto adapter = Make();
    _companion.ClearCalls();
    adapter->ShowAd(std::make_shared<OtherContainer>());
    EXPECT_TRUE(_companion.CallsOf("showAdCreativeAdapter").empty());
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"NativeCreativeAdapter Unable to get native handle for ad container"});
}

} // namespace
} // namespace Corvane::Ads::Managed
