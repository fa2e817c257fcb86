/*
 * Feeds hand-written answers to AdEntityMapper and checks the slots, line items, assets and
 * credits it builds. Map turns JSON text into a response with the request id req-9 and maps it;
 * Item goes through Map with a single slot and line item, for tests that look at a few members.
 * Settings pass from the slot to its line items, and a creative can add to them or override them.
 * Log lines are collected in _log, because some malformed parts are skipped with a message while
 * the mapping goes on.
 */
#include "Packages/CorvaneAds/Managed/AdEntityMapper.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Support/LoopTest.h"

namespace Corvane::Ads::Managed {
namespace {

using testing::ElementsAre;

class AdEntityMapperTest : public LoopTest
{
protected:
    AdEntityMapperTest()
    {
        _console = Console::OnMessage().AddUntilRemoved(
            [this](const ConsoleMessage& message) { _log.push_back(message.Text); });
    }

    AdSlotMap Map(std::string_view json)
    {
        // The JSON must be an object, because the dictionary is dereferenced unchecked. If the
        // mapping then gives nothing, the test is marked as failed but goes on with an empty map.
        SelectAdsResponse response{"req-9", *Core::Json::Deserialize(json).AsDictionary()};
        auto slots = AdEntityMapper::From(response);
        EXPECT_TRUE(slots.has_value());
        return slots.value_or(AdSlotMap());
    }
    /// The first line item of the only slot of an answer whose slot and line item carry the given members.
    LineItem Item(std::string_view slotMembers, std::string_view lineItemMembers)
    {
        // slotMembers must end with a comma unless it is empty, because lineItems follows it;
        // lineItemMembers must not, because its object closes right after.
        const AdSlotMap slots = Map(R"({"adSlots":[{"name":"S",)" + std::string(slotMembers) + R"("lineItems":[{)" +
                                    std::string(lineItemMembers) + "}]}]}");
        EXPECT_EQ(slots.size(), 1U);
        return *slots.begin()->second->Ads.at(0);
    }
    /// Whether exactly one line says the text, behind the ads logger's tag.
    bool Logged(std::string_view text) const
    {
        return std::ranges::count_if(_log, [text](const std::string& line) { return line.ends_with(text); }) == 1;
    }

    // Declared before _console, so it exists before the subscription is made and is destroyed
    // after it; the handler writes into it.
    std::vector<std::string> _log;
    Subscription _console;
};

TEST_F(AdEntityMapperTest, ASlotAndItsWaterfallTakeEveryFieldOfTheAnswer)
{
    const AdSlotMap slots = Map(R"({"adSlots":[{"name":"INT","type":"interstitial","shouldRetryLoad":true,
        "loadTimeoutSeconds":12,"loadRetryDurationSeconds":3,"loadRetryBackoffExponent":1.5,"rotationInterval":30,
        "interstitialCloseDelay":4,"providerTimeout":[{"value":8}],"clickThroughEnabled":true,"precacheTTL":600,
        "lineItems":[{"id":41,"impressionId":"imp-41","priority":2,"cpm":2.5,"impressionCap":9000000000,
            "3pTargeting":{"net":{"k":"v","n":3,"z":null},"skip":null,"odd":5},
            "creatives":[{"id":77,"type":"RICH","redirect":"https://r.example","duration":15,"providerId":"p1",
                "closeAdOnClickthrough":true,"trackingURLs":["https://t.example/1",2],
                "contents":[{"id":5,"class":"content","payloadType":"URL","payload":"//cdn.example/a.png",
                    "w2eVendorIntegrationCode":"vic-w","opacity":250,"width":320,"height":50},
                    {"class":"brandedAsset","payloadType":"Html","payload":"//keep","vendorIntegrationCode":"vic",
                    "w2eVendorIntegrationCode":"no","opacity":-5},
                    "not an object"]},
                {"id":78}]},
            {"id":42}]}]})");

    ASSERT_EQ(slots.size(), 1U);
    const AdSlot& slot = **slots.Find("INT");
    EXPECT_EQ(slot.RequestId, "req-9");
    EXPECT_TRUE(slot.ShouldRetryLoad);
    EXPECT_EQ(slot.LoadTimeoutSeconds, 12);
    EXPECT_EQ(slot.LoadRetryDurationSeconds, 3);
    EXPECT_FLOAT_EQ(slot.LoadRetryBackoffExponent, 1.5F);
    ASSERT_EQ(slot.Ads.size(), 2U);

    const LineItem& item = *slot.Ads[0];
    EXPECT_EQ(item.AdSlotName, "INT");
    EXPECT_EQ(item.RequestId, "req-9");
    EXPECT_EQ(item.Type, AdSlotType::Interstitial);
    EXPECT_EQ(item.RotationInterval, 30);
    // Absent from the answer, so it is -1. LoadTimeout below is -1 too: the slot's
    // loadTimeoutSeconds of 12 goes to the slot's own field only.
    EXPECT_EQ(item.PrestitialLoadInterval, -1);
    EXPECT_EQ(item.CloseDelay, 4);
    EXPECT_EQ(item.LoadTimeout, -1);
    EXPECT_EQ(item.ProviderTimeout, 8);
    EXPECT_TRUE(item.ClickThroughEnabled);
    EXPECT_EQ(item.PrecacheTTL, 600);
    EXPECT_EQ(item.LineItemId, 41);
    EXPECT_EQ(item.ImpressionId, "imp-41");
    // Nine billion is beyond a signed 32-bit integer, which ends at 2,147,483,647, so the cap
    // needs a wider type all the way through.
    EXPECT_EQ(item.ImpressionCap, 9000000000);
    EXPECT_DOUBLE_EQ(item.CPM, 2.5);
    // Of the two creatives, 77 and 78, the first supplies the line item's fields.
    EXPECT_EQ(item.CreativeId, 77);
    EXPECT_EQ(item.CreativeType, AdCreativeType::Rich);
    EXPECT_EQ(item.Duration, 15);
    EXPECT_TRUE(item.CloseAdOnClickthrough);
    EXPECT_FALSE(item.IsIncentivized());
    EXPECT_EQ(item.IncentivizedCredit, nullptr);
    EXPECT_THAT(item.TrackingUrls, ElementsAre("https://t.example/1", "2"));
    // Only net is an object and stays; skip is null and gets logged, and odd is a number and is
    // dropped. Inside net, the number 3 becomes text and the null z is left out.
    ASSERT_EQ(item.ThirdPartyTargetingParam.size(), 1U);
    EXPECT_EQ(item.ThirdPartyTargetingParam.At("net").At("n"), "3");
    EXPECT_FALSE(item.ThirdPartyTargetingParam.At("net").Contains("z"));
    EXPECT_TRUE(Logged("AdEntityMapper CreateTargetingItems: null targeting value for key skip"));

    ASSERT_EQ(item.AdContents.size(), 2U);
    // A URL payload starting with // gets http: in front. The second asset's payload starts the
    // same way but is Html, so it stays unchanged.
    EXPECT_EQ(item.AdContents[0].Payload, "http://cdn.example/a.png");
    // The w2e code is taken when vendorIntegrationCode is absent; the second asset has both and
    // uses the plain one.
    EXPECT_EQ(item.AdContents[0].Vic, "vic-w");
    // Out-of-range opacity is clamped: 250 ends at 1 and the second asset's -5 at 0.
    EXPECT_FLOAT_EQ(item.AdContents[0].Opacity, 1.0F);
    EXPECT_EQ(item.AdContents[0].ContentClass, ContentClassType::Content);
    EXPECT_EQ(item.AdContents[0].Width, 320);
    EXPECT_EQ(item.AdContents[1].Payload, "//keep");
    EXPECT_EQ(item.AdContents[1].Vic, "vic");
    EXPECT_FLOAT_EQ(item.AdContents[1].Opacity, 0.0F);
    EXPECT_EQ(item.AdContents[1].ContentClass, ContentClassType::BrandedAsset);

    const LineItem& bare = *slot.Ads[1];
    EXPECT_EQ(bare.LineItemId, 42);
    EXPECT_EQ(bare.Duration, 0) << "no creative: the creative's defaults never apply";
    EXPECT_FALSE(bare.HasAdContent());
}

TEST_F(AdEntityMapperTest, ANestedSettingIsReadFromItsFirstObjectOrItself)
{
    struct Case
    {
        std::string value;
        int expected;
    };
    // A plain number or numeric text is read directly, and a list gives the value of its first
    // object, so 7 wins over 9. The other forms fall back to 5: an empty list, a list whose first
    // entry is no object, null, and an object outside a list.
    for (const Case& c : {Case{"7", 7}, Case{R"([{"value":7},{"value":9}])", 7}, Case{"[]", 5}, Case{R"("8")", 8},
                          Case{R"([1,2])", 5}, Case{"null", 5}, Case{R"({"value":7})", 5}})
        EXPECT_EQ(Item(R"("toastDuration":)" + c.value + ",", "").ToastDuration, c.expected) << c.value;
}

TEST_F(AdEntityMapperTest, TheFirstOfTwoSlotsOfOneNameStaysAndErrorsAddToSlots)
{
    // The second BAN is dropped with a log line, so the first keeps its line item. Errors work the
    // other way round: the later one for BAN overwrites the earlier. An error for the unknown GONE
    // creates a slot without ads, and one without a name is only logged.
    const AdSlotMap slots = Map(R"({"adSlots":[{"name":"BAN","lineItems":[{"id":1}]},{"name":"BAN","lineItems":[]},
        {"lineItems":[{"id":3}]}],
        "errors":[{"adSlotName":"BAN","description":"first","unfulfilledCause":"1"},
                  {"adSlotName":"BAN","description":"later","unfulfilledCause":"4"},
                  {"adSlotName":"GONE","description":"no fill"},{"description":"nameless"}]})");

    std::vector<std::string> names;
    for (const auto& [name, slot] : slots)
        names.push_back(name);
    // ElementsAre also checks the order: slots come as in the answer, and the one created for an
    // error comes last.
    EXPECT_THAT(names, ElementsAre("BAN", "", "GONE"));
    const AdSlot& ban = **slots.Find("BAN");
    ASSERT_EQ(ban.Ads.size(), 1U);
    EXPECT_EQ(ban.Ads[0]->LineItemId, 1);
    EXPECT_EQ(ban.ErrorMessage, "later");
    EXPECT_EQ(ban.ServerUnfulfilledBitmask, "4");
    const AdSlot& gone = **slots.Find("GONE");
    EXPECT_TRUE(gone.Ads.empty());
    EXPECT_EQ(gone.RequestId, "req-9");
    EXPECT_EQ(gone.ErrorMessage, "no fill");
    EXPECT_TRUE(Logged("AdEntityMapper ParseAdSlots: Duplicate ad slot BAN found"));
    EXPECT_TRUE(Logged("AdEntityMapper ParseAdSlotErrors: ad slot name is empty"));
}

TEST_F(AdEntityMapperTest, ARewardedCreativeOrSlotCarriesItsCreditRewardAndTexts)
{
    const std::string incentivization =
        R"("w2eRewardClaim":"claim","w2eRewardClaimSignature":"csig","w2eProviderPayload":"pay",)"
        R"("w2eProviderPayloadSignature":"psig","w2eActivityId":"act",)"
        R"("w2eRewards":[{"type":"chips","value":"100","validity":"v","validitySignature":"vs"}],)";

    // A banner gets a credit through its incentivized creative. The credit joins the slot's claim
    // and provider payload with the line item's impression id.
    const LineItem banner =
        Item(R"("type":"banner",)" + incentivization, R"("impressionId":"i1","creatives":[{"incentivized":true}])");
    ASSERT_NE(banner.IncentivizedCredit, nullptr);
    EXPECT_EQ(banner.IncentivizedCredit->SlotName, "S");
    EXPECT_EQ(banner.IncentivizedCredit->RewardClaim, "claim");
    EXPECT_EQ(banner.IncentivizedCredit->ProviderPayloadSignature, "psig");
    EXPECT_EQ(banner.IncentivizedCredit->ImpressionId, "i1");
    EXPECT_TRUE(banner.IncentivizedCredit->IsValid());
    EXPECT_EQ(banner.IncentivizedActivityId, "act");
    ASSERT_TRUE(banner.IncentivizedReward.has_value());
    EXPECT_EQ(banner.IncentivizedReward->type, "chips");
    EXPECT_EQ(banner.IncentivizedReward->validitySignature, "vs");

    // There is no creative here: the slot type alone, matched without regard to case, is enough
    // for a credit.
    const LineItem rewarded = Item(R"("type":"rEwArDeD",)" + incentivization, R"("impressionId":"i2")");
    EXPECT_EQ(rewarded.Type, AdSlotType::Rewarded);
    ASSERT_NE(rewarded.IncentivizedCredit, nullptr);
    EXPECT_EQ(rewarded.IncentivizedCredit->ImpressionId, "i2");

    // All reward members are present, but neither slot nor creative is rewarded, so no credit or
    // reward is made. The texts are read regardless, numbers as text and nulls left out.
    const LineItem plain = Item(incentivization + R"("w2eLocalizationMaps":[{"congratsMsg":"Yay","n":1,"x":null}],)",
                                R"("creatives":[{}])");
    EXPECT_EQ(plain.IncentivizedCredit, nullptr);
    EXPECT_FALSE(plain.IncentivizedReward.has_value());
    EXPECT_EQ(plain.GetIncentivizedToastMsg(), "Yay");
    EXPECT_EQ(plain.IncentivizedLocalizations.at("n"), "1");
    EXPECT_FALSE(plain.IncentivizedLocalizations.contains("x"));
}

TEST_F(AdEntityMapperTest, OverridesApplyOverTheSlotAndRenewTheCreditFromTheFormerOne)
{
    // The creative's overrides replace the slot's 30 with 45 and 3 with 9. They name only a new
    // provider payload, so the renewed credit takes pay2 and keeps the claim and impression id of
    // the former one.
    const LineItem item =
        Item(R"("type":"rewarded","rotationInterval":30,"toastDuration":3,"w2eRewardClaim":"claim",)"
             R"("w2eRewardClaimSignature":"csig","w2eProviderPayload":"pay","w2eProviderPayloadSignature":"psig",)",
             R"("impressionId":"i3","creatives":[{"adSlotOverrides":{"rotationIntervals":[{"value":45}],)"
             R"("toastDuration":9,"w2eProviderPayload":"pay2","w2eLocalizationMaps":[{"congratsMsg":"Over"}]}}])");
    EXPECT_EQ(item.RotationInterval, 45);
    EXPECT_EQ(item.ToastDuration, 9);
    EXPECT_EQ(item.Type, AdSlotType::Rewarded) << "overrides without a type keep it";
    ASSERT_NE(item.IncentivizedCredit, nullptr);
    EXPECT_EQ(item.IncentivizedCredit->ProviderPayload, "pay2");
    EXPECT_EQ(item.IncentivizedCredit->RewardClaim, "claim");
    EXPECT_EQ(item.IncentivizedCredit->ImpressionId, "i3");
    EXPECT_EQ(item.GetIncentivizedToastMsg(), "Over");

    const LineItem retyped =
        Item(R"("type":"banner",)", R"("creatives":[{"adSlotOverrides":{"type":"poster","rotationCaps":2}}])");
    // An override type that matches no member gives None; it does not leave the slot's Banner in
    // place.
    EXPECT_EQ(retyped.Type, AdSlotType::None);
    EXPECT_EQ(retyped.RotationCap, 2);
}

TEST_F(AdEntityMapperTest, AnAnswerWithoutObjectMapsToNothingAndAMissingRewardToNone)
{
    EXPECT_FALSE(AdEntityMapper::From(SelectAdsResponse{"r", std::nullopt}).has_value());
    EXPECT_TRUE(Logged("AdEntityMapper From: response dictionary null"));
    // With a dictionary present, members of the wrong kind give an empty map, whereas a missing
    // dictionary gives no map at all.
    EXPECT_TRUE(Map(R"({"adSlots":"none","errors":7})").empty());

    CompleteActivityResponse response;
    EXPECT_FALSE(AdEntityMapper::From(response).has_value());
    // The members are filled by position, with value last: 100 is the value, v the validity and vs
    // its signature.
    response.reward = CompleteActivityResponse::Reward{"chips", "v", "vs", "100"};
    const auto reward = AdEntityMapper::From(response);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->type, "chips");
    EXPECT_EQ(reward->value, "100");
    EXPECT_EQ(reward->validity, "v");
    EXPECT_EQ(reward->validitySignature, "vs");
}

} // namespace
} // namespace Corvane::Ads::Managed
