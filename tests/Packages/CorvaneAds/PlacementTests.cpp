/*
 * Drives banners, dynamic placements and custom content through the ads manager and checks both
 * directions of its traffic with the scripted SDK. Requests go down as recorded calls, which the
 * tests look up by method name and argument index. Events come up as text messages that carry the
 * hash of an ad's handle; they are sent by hand, delivered by stepping frames and observed through
 * the manager's events. Start has to run before _manager is used, and the SDK's answers are
 * scripted before Start. Taking the warnings also empties their list, so a check covers only what
 * happened since the previous one.
 */
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/NativeDynamicAdPlacement.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "StartedManagerFixture.h"
#include "Support/TemporaryFolder.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A 1080 × 1920 phone of 420 dpi (a diagonal of 5.2 inches); the stand-in SDK converts one dp to three pixels.
class Placements : public StartedManagerTest
{
protected:
    // The screen is described twice. The application carries the dpi, on which the tablet check
    // and the adaptive width depend, while the camera carries the pixel size and the safe insets
    // that tests change later. Both start at 1080 × 1920.
    Placements()
    {
        auto application = std::make_shared<Platform::Application>(_folder.Path() / "data", _folder.Path());
        application->Screen = {1080, 1920, 420};
        Platform::Provide<Platform::Application>(application);
        Platform::Scene::Current().MainCamera().SetScreen({1080, 1920});
    }

    /// Where the SDK was asked to create the last banner: x, y, width and height in dp.
    std::vector<int> LastBannerPlace() const
    {
        // Without a recorded call the result stays empty, so a comparison fails with a readable
        // difference instead of calling back() on an empty list.
        const auto calls = _sdk.CallsOf("createBannerView");
        if (calls.empty())
            return {};
        // The place sits in arguments 2 to 5. The offsets work out in pixels and the size in dp: a
        // standard banner on this screen gives x 60 beside a width of 320.
        const auto& arguments = calls.back().Arguments;
        return {static_cast<int>(arguments[2].AsInt()), static_cast<int>(arguments[3].AsInt()),
                static_cast<int>(arguments[4].AsInt()), static_cast<int>(arguments[5].AsInt())};
    }

    TemporaryFolder _folder;
};

TEST_F(Placements, BannersArePlacedOnTheScreenOrItsSafeArea)
{
    Start();
    struct Case
    {
        BannerPosition Position;
        bool SafeAreaOnly;
        std::vector<int> Place;
    };
    // The standard size, 320 × 50 dp, is 960 × 150 pixels; the safe area leaves 100 pixels at the top and 50 below.
    Platform::Scene::Current().MainCamera().SetSafeInsets({0, 0, 100, 50});
    // Centred, x is (1080 - 960) / 2 = 60. At the bottom y is 1920 - 150 = 1770, in the middle
    // (1920 - 150) / 2 = 885. Inside the safe area the top moves down to 100 and the bottom up to
    // 1920 - 50 - 150 = 1720. TopLeft is expected at the same place as Bottom.
    const Case cases[] = {
        {BannerPosition::Bottom, false, {60, 1770, 320, 50}},  {BannerPosition::Top, false, {60, 0, 320, 50}},
        {BannerPosition::TopLeft, false, {60, 1770, 320, 50}}, {BannerPosition::Middle, false, {60, 885, 320, 50}},
        {BannerPosition::Top, true, {60, 100, 320, 50}},       {BannerPosition::Bottom, true, {60, 1720, 320, 50}},
    };
    for (const Case& c : cases) {
        _manager->CreateBannerAd("strip", c.Position, c.SafeAreaOnly);
        EXPECT_EQ(LastBannerPlace(), c.Place) << static_cast<int>(c.Position) << (c.SafeAreaOnly ? " safe" : "");
        // The slot has to be emptied before the next case: a slot that still holds a banner
        // creates no new one, and LastBannerPlace would return the place of the case before.
        _manager->DestroyBannerAd("strip");
    }
    EXPECT_EQ(BannerUtils::SafeAreaTopOffset(), 100);
    EXPECT_EQ(BannerUtils::SafeAreaBottomOffset(), 50);

    // Wider than the screen: cut to it, from the left edge.
    _manager->CreateBannerAd("wide", AdSize{400, 50}, BannerPosition::Bottom, false);
    // 400 dp are 1200 pixels, more than the 1080 available. Only the placement is cut, so x
    // becomes 0 while the width handed to the SDK stays 400.
    EXPECT_EQ(LastBannerPlace(), (std::vector{0, 1770, 400, 50}));
    _manager->CreateBannerAd("wide", AdSize::Medium, BannerPosition::Top, false);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // Six calls come from the table and one from the first "wide" banner. The second request for
    // "wide" adds none and gives no warning, although its size and position differ.
    EXPECT_EQ(_sdk.CallsOf("createBannerView").size(), 7u) << "the first banner of a slot stays";
}

TEST_F(Placements, AnAdaptiveBannerIsAsWideAsTheScreenAlreadyBeforeTheFirstPlacement)
{
    // Scripted before Start, as the title promises widths that are known early. No banner is
    // created anywhere in this test, so the sizes below come from the screen alone.
    _sdk.ScriptAdaptiveBanners(true);
    Start();
    // The diagonal of 1080 × 1920 is about 2203 pixels, which at 420 dpi is 5.2 inches and counts
    // as a phone.
    EXPECT_FALSE(BannerUtils::IsTablet());
    EXPECT_EQ(BannerUtils::GetDefaultAdSize(), AdSize::Standard);
    // The density is 420 / 160 = 2.625, and 1080 / 2.625 = 411.4 is cut to 411. This is
    // independent of the three pixels per dp that the SDK uses for conversion. The second height,
    // 90, changes nothing on this phone.
    EXPECT_EQ(AdSize::MaxWidthWithHeightInDp(50), (AdSize{411, 50})) << "1080 pixels at 2.625 pixels per dp";
    EXPECT_EQ(AdSize::MaxWidthWithHeightInDp(50, 90), (AdSize{411, 50}));
    // The height's digits are appended to the width's, so the factor follows the height: 320 × 100
    // + 50 for two digits, 300 × 1000 + 250 for three.
    EXPECT_EQ(BannerUtils::ConvertAdSizeToLong(320, 50), 32050);
    EXPECT_EQ(BannerUtils::ConvertAdSizeToLong(300, 250), 300250);

    // The dpi is read again at the next call, not remembered from Start, so the same screen now
    // yields another answer: 2203 / 96 is about 22.9 inches.
    Platform::Find<Platform::Application>()->Screen.Dpi = 0;
    EXPECT_TRUE(BannerUtils::IsTablet()) << "without dpi the screen is measured at 96: 23 inches";
}

TEST_F(Placements, BannerEventsReachTheGameAndEndWithTheBanner)
{
    Start();
    std::vector<std::string> events;
    _manager->OnBannerAdLoaded.AddForEventLifetime(
        [&](BannerAd& banner, const AdEventArgs&) { events.push_back("loaded " + banner.SlotName().value_or("-")); });
    _manager->OnBannerAdClicked.AddForEventLifetime([&](BannerAd&) { events.push_back("clicked"); });
    _manager->ShowBannerAd("strip");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // The cast is not checked at run time. It relies on the manager creating NativeBannerAd
    // objects here, and is needed to reach Y and the handle.
    const auto banner = std::static_pointer_cast<NativeBannerAd>(_manager->CreateBannerAdIfNotExists("strip"));
    _manager->SetBannerPosition("strip", 5, 6, 7, 8);
    EXPECT_EQ(banner->Y, 0) << "moving leaves the placement as it was";
    // Callbacks name their ad only by this hash, so it has to be read while the banner still
    // exists; the last click below is sent after its destruction.
    const std::string hash = std::to_string(banner->Handle().Hash());
    _sdk.Send("OnBannerAdLoaded", R"({"objectHashCode":")" + hash + "\"}");
    _sdk.Send("OnBannerAdClicked", R"({"objectHashCode":")" + hash + "\"}");
    // These frames deliver the load and the first click before the banner goes. Destroying it
    // without them would leave both messages to look for a handle that is no longer there.
    Step(2);
    _manager->DestroyBannerAd("strip");
    _sdk.Send("OnBannerAdClicked", R"({"objectHashCode":")" + hash + "\"}");
    Step(2);
    EXPECT_THAT(events, ElementsAre("loaded strip", "clicked"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("NativeBannerAd handle not found")));
    EXPECT_EQ(_sdk.CallsOf("setBannerAdPosition").size(), 1u);
}

TEST_F(Placements, APlacementReportsItsIconAndItsFullScreenAd)
{
    Start();
    std::vector<std::string> events;
    // Builds one handler per event. The name is captured by value because the parameter ends with
    // the call to record, while the events list outlives the sending and stepping and is captured
    // by reference.
    const auto record = [&](std::string name) {
        return [&events, name](DynamicAdPlacement&, const DAPEventArgs& args) {
            events.push_back(name + " [" + args.SurfaceName.value_or("none") + "] " + args.Stage.value_or("") +
                             (args.DidReceiveCredit() ? " credit" : "") + (args.IsRewardedAd() ? " rewarded" : ""));
        };
    };
    _manager->OnDAPIconDisplayed.AddForEventLifetime(record("icon"));
    _manager->OnDAPFailedMemoryThreshold.AddForEventLifetime(record("memory"));
    _manager->OnFullScreenAdDismissed.AddForEventLifetime(record("dismissed"));
    _manager->OnFullScreenAdLoaded.AddForEventLifetime(record("loaded"));
    // No placement exists yet, so this position is lost and the first show goes out with 0.
    // ShowDAPIcon then creates the placement itself, with -1 as the size argument, and only the
    // second SetDAPIconPosition has something to change.
    _manager->SetDAPIconPosition("hud", "lobby", 10, 20, 30, 40);
    _manager->ShowDAPIcon("hud", "lobby");
    const auto dap = std::static_pointer_cast<NativeDynamicAdPlacement>(_manager->GetDAP("hud", "lobby"));
    _manager->SetDAPIconPosition("hud", "lobby", 10, 20, 30, 40);
    _manager->ShowDAPIcon("hud", "lobby");
    const auto shows = _sdk.CallsOf("showDAPIcon");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].Arguments[2].AsInt(), 0) << "before any position";
    EXPECT_EQ(shows[1].Arguments[5].AsInt(), 40);
    EXPECT_EQ(_sdk.CallsOf("createDAPView").at(0).Arguments[3].AsInt(), -1);

    const std::string hash = std::to_string(dap->Handle().Hash());
    // Seven messages give five events. An icon message needs the colon after the hash, even with
    // an empty surface name, and a dismissal needs the credit flag as a third part; those without
    // are dropped. The memory message reads its empty surface name as absent, which the handler
    // prints as "none", while the icon message keeps it as an empty text.
    for (const auto& [handler, text] : std::initializer_list<std::pair<const char*, std::string>>{
             {"OnDAPIconDisplayed", hash + ":"},
             {"OnDAPIconDisplayed", hash},
             {"OnDAPFailedMemoryThreshold", hash + "::load"},
             {"OnFullScreenAdDismissed", hash + ":shop:1"},
             {"OnFullScreenAdDismissed", hash + ":shop:0"},
             {"OnFullScreenAdDismissed", hash + ":shop"},
             {"OnFullScreenAdLoaded",
              R"({"objectHashCode":")" + hash + R"(","surfaceName":"shop","isRewardedAd":true})"},
         })
        _sdk.Send(handler, text);
    Step(2);
    EXPECT_THAT(events, ElementsAre("icon [] ", "memory [none] load", "dismissed [shop]  credit", "dismissed [shop] ",
                                    "loaded [shop]  rewarded"));

    // The last placement of a slot takes the slot with it.
    _manager->CreateDAPIcon("hud", "shop", 100, 50);
    // Both "lobby" and "shop" are destroyed, hence two calls. The slot is gone afterwards, so
    // hiding it finds no placement and no call reaches the SDK.
    _manager->DestroyDAPsForAdSlot("hud");
    EXPECT_EQ(_sdk.CallsOf("destroyDAP").size(), 2u);
    _manager->HideDAPsForAdSlot("hud");
    EXPECT_TRUE(_sdk.CallsOf("hideDAPIcon").empty());
    // Empties the list first, so that the check below concerns only the two refused requests: an
    // empty surface name and a position for an unknown placement. Neither creates a view, and the
    // count stays at two.
    TakeWarnings();
    _manager->CreateDAPIcon("hud", "", 1, 1);
    _manager->SetDAPIconPosition("hud", "gone", 1, 2, 3, 4);
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "errors, not warnings";
    EXPECT_EQ(_sdk.CallsOf("createDAPView").size(), 2u);
}

TEST_F(Placements, APlacementTakesItsPlaceFromAUserInterfaceRectangle)
{
    Start();
    Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    // Replaces the portrait size of the fixture before the canvas is created, since the canvas
    // scale of two pixels per unit belongs to this screen.
    camera.SetScreen({2668, 1500});
    const auto canvas = Platform::Node::Create("canvas");
    canvas->Add<Platform::Canvas>(Platform::Sorting{Platform::SortingLayer::UI, 0});
    Step();
    // 200 × 100 canvas units, 10 right of and 20 below the canvas's top left corner, at two pixels per unit.
    const auto icon = Platform::Node::Create("icon", canvas.get());
    // Anchor and pivot are both the top left corner, so the anchored position is the distance
    // between the two corners. Its y axis points up, which makes -20 mean 20 units below.
    icon->SetAnchors({0, 1}, {0, 1});
    icon->SetPivot({0, 1});
    icon->SetSizeDelta({200, 100});
    icon->SetAnchoredPosition({10, -20});
    _manager->CreateDAPIcon("hud", "lobby", -1, -1);
    _manager->SetDAPIconPosition("hud", "lobby", icon.get());
    _manager->ShowDAPIcon("hud", "lobby");
    const auto show = _sdk.CallsOf("showDAPIcon").at(0).Arguments;
    // Doubled to pixels, with y counted downwards from the top: 10 gives 20, 20 gives 40, and 200
    // × 100 gives 400 × 200. This replaces the -1 values from creation.
    EXPECT_EQ((std::vector<std::int64_t>{show[2].AsInt(), show[3].AsInt(), show[4].AsInt(), show[5].AsInt()}),
              (std::vector<std::int64_t>{20, 40, 400, 200}));
    // A missing rectangle and an unknown placement are both ignored, so the next show repeats the
    // stored place.
    _manager->SetDAPIconPosition("hud", "lobby", nullptr);
    _manager->SetDAPIconPosition("hud", "gone", icon.get());
    _manager->ShowDAPIcon("hud", "lobby");
    EXPECT_EQ(_sdk.CallsOf("showDAPIcon").at(1).Arguments[4].AsInt(), 400) << "the place stays";
}

TEST_F(Placements, CustomContentDeliversTheItemsThatCanBeReadAndSkipsTheOthers)
{
    Start();
    std::vector<std::string> items;
    // Holds the items beyond the event, so that the test decides when each is disposed or
    // released.
    std::vector<std::shared_ptr<CustomContentBase>> kept;
    _manager->OnCustomContentLoaded.AddForEventLifetime([&](CustomContentLoader&, const ContentLoadedEventArgs& args) {
        items.push_back("slot " + args.adSlotName.value_or("-"));
        for (const auto& item : args.customContents) {
            items.push_back(item->lineItemId.value_or("-") + " " + item->JSONPayloadString.value_or("-"));
            kept.push_back(item);
        }
    });
    _manager->OnCustomContentHandledClick.AddForEventLifetime([&](CustomContentLoader&, const ClickEventArgs& args) {
        items.push_back("click " + args.urlString.value_or("-"));
    });
    _manager->LoadCustomContentLoader("promo");
    const auto loader = std::static_pointer_cast<NativeCustomContentLoader>(_manager->GetCustomContentLoader("promo"));
    const std::string hash = std::to_string(loader->Handle().Hash());
    // "eyJhIjoxfQ==" is {"a":1}.
    _sdk.Send("OnCustomContentLoaded", hash + "|promo|7:promo:eyJhIjoxfQ==|8:promo|9:promo:not*base64|10:promo:e30=");
    _sdk.Send("OnCustomContentLoaded", hash);
    // A click has exactly four parts here. With a fifth the event is still raised but carries no
    // address, so it is listed as "click -".
    _sdk.Send("OnHandledClick", hash + "|promo|7|https://x|extra");
    _sdk.Send("OnHandledClick", hash + "|promo|7|https://x");
    Step(2);
    // Items are separated by bars and consist of an id, a slot and a Base64 payload. Item 8 has no
    // payload and item 9 an unreadable one, so both are skipped with a warning while 7 and 10
    // arrive. A message with the hash alone still raises the event, without slot or items.
    EXPECT_THAT(items, ElementsAre("slot promo", R"(7 {"a":1})", "10 {}", "slot -", "click -", "click https://x"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("skipped the custom content item \"8:promo\""),
                                            HasSubstr("skipped the custom content item \"9:promo:not*base64\"")));

    // Disposing twice destroys the SDK's object once. The second item is left undisposed on
    // purpose for the next step.
    kept[0]->Dispose();
    kept[0]->Dispose();
    EXPECT_EQ(_sdk.CallsOf("destroyCustomContent").size(), 1u);
    // Drops the last references. Item 7 was disposed and goes quietly; item 10 was not, which
    // accounts for the single leak warning.
    kept.clear();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The Custom Content object is leaking.")));
    _manager->DestroyCustomContentLoader("promo");
    EXPECT_FALSE(_manager->IsCustomContentExists("promo"));
    EXPECT_EQ(_sdk.CallsOf("destroyCustomContentLoader").size(), 1u);
}

} // namespace
