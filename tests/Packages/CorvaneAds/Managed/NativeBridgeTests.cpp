/*
 * Drives the native interface against a scripted companion and checks both directions of the
 * bridge. Outgoing calls are read back from the companion's log, with their method names,
 * arguments and object hashes. Incoming messages name a handler and carry JSON with a hash code;
 * the receiver turns them into a route and a kind and delivers them when the loop is stepped.
 * Tests must therefore call Step between sending a message and looking for its effect. Dialogs and
 * pending credits are tested on top of the same companion.
 */
#include "CompanionFixture.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Managed/PendingCreditStorage.h"
#include "Packages/CorvaneAds/Managed/PlatformConfirmationDialog.h"
#include "Packages/CorvaneAds/Managed/PlatformProgressDialog.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Support/TemporaryFolder.h"

#include <map>

namespace Corvane::Ads::Managed {
namespace {

using Receiver = UniZuvaNativeMessageReceiver;
using testing::ElementsAre;

class NativeBridgeTest : public CompanionTest
{
protected:
    // Skips "initialize", which comes from setting up the bridge, so that the expected lists hold
    // just the calls a test makes itself.
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (const auto& call : _companion.Calls())
            if (call.Method != "initialize")
                methods.push_back(call.Method);
        return methods;
    }
};

TEST_F(NativeBridgeTest, AdapterAndContainerCallsReachTheCompanionWithTheirArgumentsInOrder)
{
    const NativeHandle adapter =
        UniZuvaNativeInterface::CreateMraidCreativeAdapter(std::string(R"({"id":5})"), "Interstitial");
    const NativeHandle container = UniZuvaNativeInterface::CreateInterstitialAdContainer();
    ASSERT_TRUE(adapter.HasObject());
    ASSERT_TRUE(container.HasObject());
    // Later calls pick their object by hash alone, so two live objects must not share one.
    EXPECT_NE(adapter.Hash(), container.Hash());

    UniZuvaNativeInterface::LoadAdCreativeAdapter(adapter);
    UniZuvaNativeInterface::ShowAdCreativeAdapter(adapter, container);
    UniZuvaNativeInterface::IsCloseAllowedUpdateCreativeAdapter(adapter, true);
    EXPECT_FALSE(UniZuvaNativeInterface::IsAdTranslucentCreativeAdapter(adapter));
    UniZuvaNativeInterface::OnCloseAllowedChangedCreativeAdapter(adapter, container);
    UniZuvaNativeInterface::DestroyAdCreativeAdapter(adapter);
    UniZuvaNativeInterface::CloseAdContainer(container);

    // ElementsAre demands exactly these calls in this order. The names are the companion's own and
    // do not follow from the C++ names by rule: the translucency query ends in "Method" there.
    EXPECT_THAT(Methods(),
                ElementsAre("createMraidCreativeAdapter", "createInterstitialAdContainer", "loadAdCreativeAdapter",
                            "showAdCreativeAdapter", "isCloseAllowedUpdateCreativeAdapter",
                            "isAdTranslucentCreativeAdapterMethod", "onCloseAllowedChangedCreativeAdapter",
                            "destroyAdCreativeAdapter", "closeAdContainer"));
    const auto create = _companion.CallsOf("createMraidCreativeAdapter").front();
    // Two values are passed in but three arguments arrive. The caller's values start at index 1,
    // after one that the interface puts in front.
    ASSERT_EQ(create.Arguments.size(), 3U);
    EXPECT_EQ(create.Arguments[1].AsString(), R"({"id":5})");
    EXPECT_EQ(create.Arguments[2].AsString(), "Interstitial");
    EXPECT_EQ(_companion.CallsOf("loadAdCreativeAdapter").front().Hash, adapter.Hash());
    const auto allowed = _companion.CallsOf("isCloseAllowedUpdateCreativeAdapter").front();
    EXPECT_TRUE(allowed.Arguments.at(1).AsBool());
    // The container is not sent with the close-allowed change.
    EXPECT_EQ(_companion.CallsOf("onCloseAllowedChangedCreativeAdapter").front().Arguments.size(), 1U);
}

// A missing line item is std::nullopt, which differs from an empty one: the text "{}" further down
// does yield a real adapter.
TEST_F(NativeBridgeTest, AnAdapterWithoutLineItemGetsTheEmptyHandleAndItsCallsDoNothing)
{
    const NativeHandle adapter = UniZuvaNativeInterface::CreateImageCreativeAdapter(std::nullopt, "Banner");
    const NativeHandle container = UniZuvaNativeInterface::CreateInterstitialAdContainer();
    EXPECT_FALSE(adapter.HasObject());
    EXPECT_EQ(adapter.Hash(), 0);
    // Forgets the calls made so far, because creating the container would otherwise show up in the
    // list compared at the end.
    _companion.ClearCalls();

    UniZuvaNativeInterface::LoadAdCreativeAdapter(adapter);
    UniZuvaNativeInterface::ShowAdCreativeAdapter(adapter, container);
    EXPECT_FALSE(UniZuvaNativeInterface::IsAdTranslucentCreativeAdapter(adapter));
    UniZuvaNativeInterface::RequestCloseCreativeAdapter(adapter);
    UniZuvaNativeInterface::DestroyAdCreativeAdapter(adapter);
    // A real adapter with no container is not shown either.
    const NativeHandle real = UniZuvaNativeInterface::CreateImageCreativeAdapter(std::string("{}"), "Banner");
    UniZuvaNativeInterface::ShowAdCreativeAdapter(real, NativeHandle::Zero());

    // The second creation is the only trace left. The five calls on the empty handle and the show
    // without a container all stopped before the companion.
    EXPECT_THAT(Methods(), ElementsAre("createImageCreativeAdapter"));
}

// The default depends on the return type: the failed creation gives the empty handle and the
// failed credit query gives std::nullopt. Each failure adds one warning, hence two.
TEST_F(NativeBridgeTest, AFailingCompanionCallIsWarnedAndGivesTheDefault)
{
    _companion.FailCalls("createInterstitialAdContainer");
    _companion.FailCalls("getPendingCredits");

    EXPECT_FALSE(UniZuvaNativeInterface::CreateInterstitialAdContainer().HasObject());
    EXPECT_EQ(UniZuvaNativeInterface::GetNativePendingCredits(), std::nullopt);
    EXPECT_EQ(TakeWarnings().size(), 2U);
}

// Installs the same recorder on all five routes, so a test can tell from one list where a message
// went, with which kind and with what text.
class ReceiverTest : public NativeBridgeTest
{
protected:
    ReceiverTest()
    {
        UniZuvaNativeInterface::GetDeviceInfo(); // sets the receiver up
        // The recorder copies route, since it runs long after the loop variable has moved on to
        // the next value.
        for (const auto route :
             {Receiver::Route::CreativeEvents, Receiver::Route::ReportEvents, Receiver::Route::RemoteServiceEvents,
              Receiver::Route::ContainerEvents, Receiver::Route::ConfirmationDialog})
            Receiver::SetRoute(route, [this, route](const std::string& text, std::int32_t kind) {
                _routed.push_back({route, kind, text});
            });
    }

    // Member order matters: the recorder and the expectations fill this by position as route,
    // kind, text. The defaulted comparison is what lets ElementsAre match whole entries.
    struct Routed
    {
        Receiver::Route Route;
        std::int32_t Kind;
        std::string Text;
        bool operator==(const Routed&) const = default;
    };
    std::vector<Routed> _routed;
};

TEST_F(ReceiverTest, EachCallbackReachesItsRouteWithItsKindInALaterFrame)
{
    struct Case
    {
        std::string handler;
        Receiver::Route route;
        std::int32_t kind;
    };
    // Kinds are numbered separately within each route, so 0 means one thing for creative events
    // and another for remote service events. Only the pair of route and kind identifies a
    // callback.
    const Case cases[] = {{"OnCreativeAdapterAdLoaded", Receiver::Route::CreativeEvents, 0},
                          {"OnCreativeAdapterResumeCloseDelay", Receiver::Route::CreativeEvents, 10},
                          {"OnVerifyRewardGrant", Receiver::Route::RemoteServiceEvents, 0},
                          {"OnReportServiceReportConsent", Receiver::Route::ReportEvents, 4},
                          {"OnIncentivizedCreditUpdate", Receiver::Route::ReportEvents, 5},
                          {"OnAdContainerDestroyed", Receiver::Route::ContainerEvents, 1},
                          {"OnUserRequestedClose", Receiver::Route::ContainerEvents, 3},
                          {"OnConfirmationDialogNegativeButton", Receiver::Route::ConfirmationDialog, 1}};
    // The table samples eight handlers, while this pins the full number, so adding or removing a
    // handler has to be reflected here.
    EXPECT_EQ(Receiver::HandlerNames().size(), 24U);
    for (const Case& c : cases) {
        // The hash travels as text and may be negative. The route receives the whole message
        // unchanged, including fields the receiver has no need of.
        const std::string text = R"({"hashCode":"-17","payload":"p"})";
        _companion.Send(c.handler, text);
        // Still empty straight after the send: delivery waits for the next step, so native code
        // does not run a route's handler from inside its own call.
        EXPECT_TRUE(_routed.empty()) << "delivered inside the call";
        Step();
        EXPECT_THAT(_routed, ElementsAre(Routed{c.route, c.kind, text})) << c.handler;
        // Each case expects exactly one entry, so the one just checked must go first.
        _routed.clear();
    }
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(ReceiverTest, AHashCodeThatIsNoThirtyTwoBitNumberIsDroppedAsAnObjectNotFound)
{
    // One handler for each of the five routes, because the warning text belongs to the route. The
    // first three texts differ only in the method they name.
    const std::map<std::string, std::string> handlers = {
        {"OnCreativeAdapterAdLoaded", "NativeCreativeAdapter RaiseCreativeEventForNativeMessage() Native "
                                      "MRAIDCreativeAdapter handle not found."},
        {"OnReportServiceReport", "NativeCreativeAdapter RaiseReportServiceEventForNativeMessage() Native "
                                  "MRAIDCreativeAdapter handle not found."},
        {"OnVerifyRewardGrant", "NativeCreativeAdapter RaiseRemoteServiceEventForNativeMessage() Native "
                                "MRAIDCreativeAdapter handle not found."},
        {"OnAdContainerCreated", "InterstitialAdContainer: RaiseEventForNativeMessage() Native AdContainer handle not "
                                 "found."},
        {"OnConfirmationDialogPositiveButton", "PlatformConfirmationDialog RaiseEventForNativeMessage() Native "
                                               "confirmation dialog handle not found."}};
    // Each hash rules out a different lenient parse. "12x" would pass as 12 if reading stopped at
    // the first bad character, and "1.5" as 1. 4294967296 is 2 to the power of 32, one more than
    // even an unsigned 32-bit number can hold, and would wrap to 0.
    for (const auto& [handler, warning] : handlers)
        for (const std::string hash : {"abc", "12x", "4294967296", "1.5", ""}) {
            _companion.Send(handler, R"({"hashCode":")" + hash + "\"}");
            Step();
            EXPECT_TRUE(_routed.empty()) << handler << " " << hash;
            EXPECT_THAT(TakeWarnings(), ElementsAre(warning)) << handler << " " << hash;
        }
}

TEST_F(ReceiverTest, ARouteThatNobodyInstalledEndsAsAnObjectNotFound)
{
    // A null function takes the route away again. The hash sent next is a valid number, so the
    // warning can only come from the missing route.
    Receiver::SetRoute(Receiver::Route::ContainerEvents, nullptr);
    _companion.SendAbout("OnAdContainerVisible", 7001);
    Step();
    EXPECT_TRUE(_routed.empty());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(std::string(Receiver::HandleNotFoundWarning(Receiver::Route::ContainerEvents))));
}

// The first label and callback belong to the positive button, the second pair to the negative one.
// Pressing with false therefore runs "resume", and pressing with true runs "stop".
TEST_F(NativeBridgeTest, AConfirmationDialogRunsTheCallbackOfThePressedButton)
{
    std::vector<std::string> pressed;
    auto dialog = PlatformConfirmationDialog::Create(
        "Leave now?", "Stop", [&] { pressed.push_back("stop"); }, "Resume", [&] { pressed.push_back("resume"); });
    const auto create = _companion.CallsOf("createConfirmationDialog");
    ASSERT_EQ(create.size(), 1U);
    EXPECT_EQ(create[0].Arguments.at(1).AsString(), "Leave now?");
    EXPECT_EQ(create[0].Arguments.at(2).AsString(), "Stop");
    EXPECT_EQ(create[0].Arguments.at(3).AsString(), "Resume");
    EXPECT_TRUE(_companion.CallsOf("showConfirmationDialog").empty()) << "shown before Show";

    dialog->Show();
    EXPECT_EQ(_companion.CallsOf("showConfirmationDialog").at(0).Hash, dialog->Handle().Hash());
    _companion.PressDialogButton(dialog->Handle().Hash(), false);
    // Both presses are sent before the single Step, which delivers them in sending order. The
    // second still finds the dialog, so a press alone does not retire it.
    _companion.PressDialogButton(dialog->Handle().Hash(), true);
    Step();
    EXPECT_THAT(pressed, ElementsAre("resume", "stop"));

    // Dropped by its owner, the dialog is no longer found.
    const std::int32_t hash = dialog->Handle().Hash();
    dialog.reset();
    // Three ways to fail follow, each with its own warning: a hash that belongs to no living
    // dialog, text that is not JSON, and JSON without a hash code. None of them may run a
    // callback, so the list of presses stays as it was.
    _companion.PressDialogButton(hash, true);
    _companion.Send("OnConfirmationDialogPositiveButton", "not json");
    _companion.Send("OnConfirmationDialogPositiveButton", "{}");
    Step();
    EXPECT_THAT(pressed, ElementsAre("resume", "stop"));
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(
            "PlatformConfirmationDialog RaiseEventForNativeMessage() Native confirmation dialog handle not found.",
            "PlatformConfirmationDialog RaiseEventForNativeMessage() Unable to deserialize json message.",
            "PlatformConfirmationDialog RaiseEventForNativeMessage() No hascode found."));
}

TEST_F(NativeBridgeTest, TheProgressDialogShowsItsMessageAndDismissesWithoutArguments)
{
    PlatformProgressDialog progress;
    progress.SetMessage("Loading...");
    progress.Show();
    EXPECT_TRUE(_companion.ProgressDialogShown());
    EXPECT_EQ(_companion.CallsOf("showProgressDialog").at(0).Arguments.at(1).AsString(), "Loading...");
    progress.Dismiss();
    EXPECT_FALSE(_companion.ProgressDialogShown());
    // Dismissing sends not even the leading argument that showing has; there the message sits at
    // index 1.
    EXPECT_TRUE(_companion.CallsOf("dismissProgressDialog").at(0).Arguments.empty());
}

TEST_F(NativeBridgeTest, CreditsThatTheNativeSideKeptAreTakenOverAndStored)
{
    TemporaryFolder folder;
    const auto preferences = std::make_shared<Platform::PlayerPreferences>(folder.Path() / "prefs.json");
    // The storage writes to whatever preferences are provided, so this has to happen before the
    // shared storage is asked for its credits.
    Platform::Provide<Platform::PlayerPreferences>(preferences);
    // Three entries, of which one can be used: "a" is complete, "b" has a name but no claim, and
    // "c" is a string instead of an object. The unusable two are left out without spoiling the
    // first.
    _companion.ScriptPendingCredits(R"({"a":{"name":"RW","w2eRewardClaim":"native-1","w2eRewardClaimSignature":"s",
        "w2eProviderPayload":"p","w2eProviderPayloadSignature":"ps","impressionId":"i-1","lineItemId":4},
        "b":{"name":"RW"},"c":"odd"})");

    const auto& credits = PendingCreditStorage::SharedStorage().GetPendingCredits();
    ASSERT_EQ(credits.size(), 1U);
    // Credits are keyed by their reward claim, not by the outer key "a" under which the native
    // side listed them.
    EXPECT_EQ(credits.begin()->first, "native-1");
    EXPECT_EQ(credits.begin()->second->LineItemId, 4);
    EXPECT_EQ(_companion.CallsOf("getPendingCredits").size(), 1U);
    // Finding the claim in the preferences shows that the credit was written there as well, not
    // just held in memory.
    EXPECT_NE(preferences->GetString(PendingCreditStorage::PreferenceKey).find("native-1"), std::string::npos);
}

} // namespace
} // namespace Corvane::Ads::Managed
