/*
 * Compares what the user, Dravex and mediator contexts turn into, first as dictionaries, JSON and
 * parsed reports, then as calls on the sandbox SDK. The NativeContexts tests switch a context to
 * Implementation::Native, which builds its twin, copies the stored settings into it and passes on
 * later changes. They read the calls that _sdk recorded; after a ClearCalls, the comparisons cover
 * just what was called since then.
 */
#include "Packages/CorvaneAds/AdsSdkFixture.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/NativeZuvaContext.h"
#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace {

using namespace Corvane::Ads;
using Corvane::Core::Json;
using Corvane::Core::VariantMap;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(UserContextRecord, RequestContextHoldsOnlyWhatIsSet)
{
    const auto user = New<UserContext>();
    VariantMap fresh;
    user->AddToDictionary(fresh);
    // Comparing the whole text rather than single keys also fails if a fresh user starts to emit a
    // further entry.
    EXPECT_EQ(Json::Serialize(fresh),
              R"({"appClient.optionalFeatures":["sendRequest"],"appClient.rewardEnabled":true})");

    // The token is a single space. That alone keeps user.authInfo out of the dictionary, although
    // the other three parts are filled in.
    user->SetUserAuthInfo("sn", "vyid", " ", "uid");
    user->AddCustomTargetingParameter({"tier", "1"});
    // The same key again replaces the value: "1" then "2" leaves one parameter holding "2".
    user->AddCustomTargetingParameter({"tier", "2"});
    user->SetRukId("ruk");
    VariantMap blankToken;
    user->AddToDictionary(blankToken);
    EXPECT_FALSE(blankToken.Contains("user.authInfo"));
    EXPECT_EQ(Json::Serialize(*blankToken.Find("tier")), "\"2\"");
    EXPECT_EQ(user->TargetingParameters().size(), 1u);
    EXPECT_TRUE(blankToken.Contains("alternateUserId.rukId"));

    user->SetUserAuthInfo("sn", "vyid", "token", "uid");
    VariantMap full;
    user->AddToDictionary(full);
    // The entry joins the first three arguments with colons; the fourth, "uid", has no place in
    // it.
    EXPECT_EQ(Json::Serialize(*full.Find("user.authInfo")), "\"sn:vyid:token\"");
}

TEST(ContextRecords, MediatorDefaultsAndConsentVersion)
{
    const auto mediator = MediatorContext::CreateAppLovinMediatorAsDefault("key_86");
    EXPECT_EQ(MediatorTypeExtensions::ToNativeMediatorString(mediator->MediatorType()), "applovin");
    EXPECT_EQ(Json::Serialize(mediator->ContextDictionary()), R"({"applovin":{"sdk_key":"key_86"}})");
    // A mediator value with no name of its own comes out as its number, so the cast 7 gives "7".
    EXPECT_EQ(MediatorTypeExtensions::ToNativeMediatorString(static_cast<ZuvaConstants::MediatorType>(7)), "7");

    const ZuvaContext context(New<UserContext>(), New<DravexContext>(), mediator, false);
    EXPECT_EQ(context.UsercentricsSdkVersion(), "NOT_PROVIDED");
    // A null user is replaced, so GetUserContext still hands back an object.
    const ZuvaContext withoutUser(nullptr, "2.1", true);
    EXPECT_TRUE(withoutUser.GetUserContext());
    EXPECT_TRUE(withoutUser.EnableCmpPassiveMode());
}

TEST(SdkReports, NetworksTrackCallsAndMalformedNotices)
{
    const auto result = ZuvaInitializedResult::CreateFromJson(R"({"Networks":"a:1;b:2;;c;a:9"})");
    ASSERT_TRUE(result);
    using Network = std::pair<std::string, std::string>;
    // Entries part at ';' and a name parts from its value at ':'. The empty piece between ";;" is
    // skipped, "c" without a colon gets an empty value, and "a:9" is dropped because the first "a"
    // wins.
    EXPECT_THAT(result->NetworkDict, ElementsAre(Network{"a", "1"}, Network{"b", "2"}, Network{"c", ""}));
    EXPECT_EQ(result->Mediator, "Unset");
    EXPECT_FALSE(ZuvaInitializedResult::CreateFromJson(std::nullopt));

    ZuvaInitializedResult managed;
    // The separators swap roles here: ':' parts the entries and ';' the name from its value, so
    // "a;1:b;2::c" gives a=1, b=2 and an empty c.
    managed.SetNetworkAndMediatorInfo("a;1:b;2::c", 1250, ZuvaConstants::MediatorType::admob);
    EXPECT_THAT(managed.NetworkDict, ElementsAre(Network{"a", "1"}, Network{"b", "2"}, Network{"c", ""}));
    EXPECT_EQ(managed.InitializationDuration, "1250");
    EXPECT_EQ(managed.Mediator, "admob");

    EXPECT_EQ(TrackContext("", "", "", "", "", "", "", "").ToString(),
              "counter: kingdom: phylum: class: family: genus: value: milestone:");
    // An empty argument is stored as nullopt, while ToString still prints its label with nothing
    // after it.
    EXPECT_EQ(TrackContext("c", "", "", "", "", "", "", "").Kingdom, std::nullopt);

    const auto notice =
        SessionOrSdkInitializationParameters::CreateFromJson(R"({"sdk":"gam","isInitSuccessful":true})");
    ASSERT_TRUE(notice);
    // A field absent from the JSON is written back as null instead of being left out.
    EXPECT_EQ(notice->ToString(), R"({"sdk":"gam","isInitSuccessful":true,"message":null})");
    EXPECT_FALSE(SessionOrSdkInitializationParameters::CreateFromJson("{not json"));
    // Valid JSON is not enough: an array gives no notice either.
    EXPECT_FALSE(SessionOrSdkInitializationParameters::CreateFromJson("[1,2]"));
}

class NativeContexts : public AdsSdkTest
{};

TEST_F(NativeContexts, ATwinCopiesWhatIsSetThenForwardsEveryChange)
{
    const auto user = New<UserContext>();
    // Before the twin exists an empty id counts as unset, so setVLiveId is missing from the calls
    // below.
    user->SetVLiveId("");
    user->SetRukToken("ruk-token");
    user->AddCustomTargetingParameter({"tier", "gold"});
    user->SetImplementation(Implementation::Native);
    EXPECT_TRUE(user->IsNative());
    // ElementsAre fixes the order too: the twin is constructed before anything is copied.
    // setUserAuthInfo is sent even though no auth info was set here.
    EXPECT_THAT(MethodsCalledOn("UserContext"), ElementsAre("<init>", "setRukToken", "setUserAuthInfo"));
    EXPECT_THAT(MethodsCalledOn("NovumHelper"), ElementsAre("addCustomTargetingParameterToUserContext"));

    _sdk.ClearCalls();
    // With the twin in place the same empty id is forwarded, since it is now a change and no
    // longer a copy.
    user->SetVLiveId("");
    user->SetRewardEnabled(false);
    user->RemoveCustomTargetingParameter("tier");
    // Changing the reward flag shows up as no UserContext call, and a removal goes straight to
    // UserContext, whereas the addition above went through NovumHelper.
    EXPECT_THAT(MethodsCalledOn("UserContext"), ElementsAre("setVLiveId", "removeCustomTargetingParameter"));
    EXPECT_EQ(user->VLiveId(), "");
}

TEST_F(NativeContexts, APlayerIdBeforeTheMediatorNoticeCompletesAtOnceAndAfterItStartsAPlayerChange)
{
    const auto user = New<UserContext>();
    user->SetImplementation(Implementation::Native);
    int completions = 0;
    user->SetPlayerIdCompleted.AddForEventLifetime([&](UserContext&, bool) { ++completions; });
    user->SetPlayerId("p1");
    // No Step is needed: the completion is raised before SetPlayerId returns.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(user->PlayerId(), "p1");
    EXPECT_THAT(MethodsCalledOn("UserContext"), Contains("setPlayerId"));

    std::vector<std::shared_ptr<UserContext>> changed;
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    shared.OnPlayerIdChangeAction = [&](const std::shared_ptr<UserContext>& context) { changed.push_back(context); };
    // This shared flag selects the other path: "p2" goes to OnPlayerIdChangeAction, and the
    // completion count stays at 1.
    shared.MediatorNotice.hasReceivedCallback = true;
    user->SetPlayerId("p2");
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(changed.size(), 1u);
    // The action is given the native twin, not the outer context that the caller holds.
    EXPECT_EQ(changed[0].get(), user->RawImplementation());
    EXPECT_EQ(ConsentManagementParameters::Shared().PlayerId, "p2");
}

TEST_F(NativeContexts, ACopiedPlayerIdIsSentButItsCompletionReachesNoOne)
{
    const auto user = New<UserContext>();
    // Set before the handler is added, so the count below can come from nothing but the copy.
    user->SetPlayerId("p1");
    int completions = 0;
    user->SetPlayerIdCompleted.AddForEventLifetime([&](UserContext&, bool) { ++completions; });
    _sdk.ClearCalls();
    user->SetImplementation(Implementation::Native);
    EXPECT_THAT(MethodsCalledOn("UserContext"), Contains("setPlayerId"));
    EXPECT_EQ(completions, 0);
}

TEST_F(NativeContexts, TheWholeContextHandsTheSdkItsPartsTwins)
{
    const auto dravex = New<DravexContext>();
    dravex->AddAttribute("group", "b");
    ZuvaContext context(New<UserContext>(), dravex, MediatorContext::CreateAppLovinMediatorAsDefault("k"), false);
    context.SetImplementation(Implementation::Native);
    const auto* twin = dynamic_cast<NativeZuvaContext*>(context.RawImplementation());
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->Handle().HasObject());
    const auto inits = _sdk.CallsOf("<init>");
    ASSERT_FALSE(inits.empty());
    // The whole context is constructed after the twins of its parts, which is why its call is the
    // last one.
    const Sandbox::AdsSdkCall& zuva = inits.back();
    EXPECT_TRUE(zuva.Target.starts_with("ZuvaContext#"));
    ASSERT_EQ(zuva.Arguments.size(), 3u);
    EXPECT_FALSE(zuva.Arguments[1].IsNull());
    // The mediator's place among the constructions is left open, so it is found by the class name
    // in front of '#'.
    const auto mediatorInit =
        std::ranges::find_if(inits, [](const auto& call) { return call.Target.starts_with("MediatorContext#"); });
    ASSERT_NE(mediatorInit, inits.end());
    EXPECT_EQ(mediatorInit->Arguments[0].AsString(), "applovin");
    EXPECT_EQ(mediatorInit->Arguments[1].AsString(), R"({"applovin":{"sdk_key":"k"}})");
    EXPECT_THAT(MethodsCalledOn("DravexContext"), Contains("addAttribute"));

    _sdk.ClearCalls();
    context.GetMediatorContext()->SetShouldCallSetUserConsentFalse(true);
    // The part handed out by the getter is tied to the twin, so a change made through it reaches
    // the SDK.
    EXPECT_THAT(MethodsCalledOn("MediatorContext"), ElementsAre("setShouldCallSetUserConsentFalse"));
    // Once native, the lookup answers false even for an attribute that was set before the switch
    // and copied over.
    EXPECT_FALSE(context.GetDravexContext()->KeyExists("group"));
}

} // namespace
