#include "JourneyTest.h"

#include "Core/Remote/Game/MessageId.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/UrlOpener.h"

#include <QQuickItem>

#include <algorithm>
#include <string>
#include <vector>

using Runtime::TimeSpan;

namespace {

/// The system's browser: keeps each address that the game hands it.
class RecordedBrowser final : public Platform::IUrlLauncher
{
public:
    bool Launch(const std::string& url) override
    {
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

class SettingsJourney : public JourneyTest
{
protected:
    SettingsJourney()
    {
        ProvideAtStart([browser = _browser] { Platform::Provide<Platform::IUrlLauncher>(browser); });
    }

    /// Whether the maker's tracking has received a click of the settings screen of that class.
    bool Tracked(const std::string& kind)
    {
        const auto batches = Maker().Received().Matching("track/");
        return std::ranges::any_of(batches, [&](const Sandbox::ReceivedRequest& batch) {
            const std::string text = batch.Json ? batch.Json->ToString() : batch.Body;
            return text.find("\"settings\"") != std::string::npos && text.find(kind) != std::string::npos;
        });
    }

    std::shared_ptr<RecordedBrowser> _browser = std::make_shared<RecordedBrowser>();
};

} // namespace

// The terms' button, pressed in the middle, opens the terms in the player's language, accepts the changed terms with
// the game server and takes their mark away, while the button that asks for notifications stands beside it.
TEST_F(SettingsJourney, TheTermsButtonOpensTheTermsAndAcceptsTheirChange)
{
    GameServer().Legal().Terms = true;
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main");
    Tap("settingsButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("tosBadge") != nullptr; }))
        << "the changed terms are not marked" << Keep("settings");
    const auto accepted = GameServer().Control().ReceivedWith(Quadrel::Core::MessageId::Legal).size();

    Tap("tosButton");
    ASSERT_TRUE(WaitUntil([&] { return !_browser->Opened.empty(); })) << "no page opened" << Keep("terms");
    EXPECT_NE(_browser->Opened.front().find("/legal/redirect?type=tos&lang="), std::string::npos)
        << _browser->Opened.front();
    EXPECT_TRUE(WaitUntil([&] {
        return GameServer().Control().ReceivedWith(Quadrel::Core::MessageId::Legal).size() > accepted;
    })) << "the changed terms were not accepted";
    EXPECT_TRUE(WaitUntil([&] { return Shown("tosBadge") == nullptr; })) << "the mark stayed" << Keep("accepted");
    EXPECT_TRUE(WaitUntil([&] { return Tracked("terms_of_service"); })) << "the press was not tracked";
}

// A Californian player's opt-out button, pressed in the middle, opens the opt-out page of the privacy site for this
// player, signed in with the player's compliance PIN, on the server that serves it: while the button that asks for
// notifications stands beside it, and again once that one has gone.
TEST_F(SettingsJourney, TheCaliforniaOptOutButtonOpensThePlayersOptOutPage)
{
    Maker().SetAssignment("ccpa_all_games", {"InCaNoStatus", {}});
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main");
    Tap("settingsButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("ccpaButton") != nullptr; }))
        << "no opt-out for a Californian player" << Keep("settings");
    ASSERT_NE(Shown("notificationButton"), nullptr) << "notifications were allowed before the player was asked";

    const auto pins = Maker().Received().Matching("compliance/v1/apps/").size();
    Tap("ccpaButton");
    ASSERT_TRUE(WaitUntil([&] { return !_browser->Opened.empty(); })) << "no page opened" << Keep("ccpa");
    const std::string page = _browser->Opened.front();
    EXPECT_TRUE(page.starts_with(MakerBaseUrl() + "privacy/app/")) << page;
    EXPECT_NE(page.find("/player/"), std::string::npos) << page;
    EXPECT_NE(page.find("/ccpa?playerPin="), std::string::npos) << page;
    EXPECT_NE(page.find("&locale=en"), std::string::npos) << page;
    EXPECT_GT(Maker().Received().Matching("compliance/v1/apps/").size(), pins) << "no PIN was asked for";

    Tap("notificationButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("notificationButton") == nullptr; }))
        << "notifications allowed, and the button stayed" << Keep("allowed");
    Tap("ccpaButton");
    EXPECT_TRUE(WaitUntil([&] { return _browser->Opened.size() == 2; })) << "no page opened" << Keep("ccpa-again");
}
