#include "Core/Fakes/LoggedDuring.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Events/DeepLink/DeepLinkGiftByLinkEvent.h"
#include "Core/Remote/Events/DeepLink/DeepLinkNotificationKeyEvent.h"
#include "Core/Remote/Events/DeepLink/DeeplinkInviteByLinkEvent.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/DeepLink/DeepLinkFactory.h"
#include "Core/Service/DeepLink/DeepLinkService.h"
#include "Core/Service/DeepLink/EditorDeepLinkFactory.h"
#include "Core/Service/DeepLink/LinkLogText.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// An operation that only remembers which branch made it.
class MarkedLink final : public DeepLinkEvent
{
public:
    MarkedLink(std::string kind, const std::string& url) : DeepLinkEvent(url), Kind(std::move(kind)) {}
    void Execute() override { OnEventSucceeded(); }
    std::string Kind;
};

// Joins counter, kingdom and class with spaces, so one string comparison such as "MobileNotif
// click daily" checks all three fields and their order.
class RecordingNotificationTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        Lines.push_back(event.Counter + " " + event.Kingdom + " " + event.Class);
    }
    std::vector<std::string> Lines;
};

// Keeps the popup models instead of showing them, so a test can read the message and press the
// button itself. A kept model also keeps whatever its button action captured, until Shown is
// cleared.
class RecordingPopups final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Shown.push_back(std::move(model)); }
    void Dispose() override {}
    std::vector<std::shared_ptr<BasicPopupModel>> Shown;
};

// Notes the amount and reports the animation as finished at once, so an operation that waits for
// the fly-in can go on without any frames passing.
class RecordingChipFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency, std::int64_t amount) override
    {
        Played.push_back(amount);
        return Task<>::Completed();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }
    std::vector<std::int64_t> Played;
};

// Builds a maker that stamps its operations with the given kind. The kind is captured by value
// because the maker is called long after this function has returned.
DeepLinkFactory::Maker Marking(std::string kind)
{
    return [kind](const std::string& url) { return New<MarkedLink>(kind, url); };
}

class DeepLinkServiceTest : public LoopTest
{
protected:
    DeepLinkServiceTest()
    {
        // The member initialisers below have run by the time this body does, so the service
        // already exists and the counter already stands at 0.
        _links->OnDeepLinkAvailable().AddForEventLifetime([this] { ++Announced; });
    }

    std::string Next()
    {
        // Takes the next waiting operation out of the service. Both an empty queue and an
        // operation of another type read as "none".
        const auto event = std::dynamic_pointer_cast<MarkedLink>(_links->GetEvent());
        return event ? event->Kind : "none";
    }

    std::shared_ptr<DeepLinkService> _links =
        New<DeepLinkService>(New<DeepLinkFactory>(DeepLinkFactory::Makers{.Fizzo = Marking("fizzo"),
                                                                          .NotificationKey = Marking("notification"),
                                                                          .GiftByLink = Marking("gift"),
                                                                          .InviteByLink = Marking("invite")}));
    int Announced = 0;
};

TEST_F(DeepLinkServiceTest, TheFirstMarkerInTableOrderChoosesTheOperation)
{
    // This link carries two markers, gift_by_link first and notificationKey after it. The
    // notification branch wins, so the order of the factory's table decides and not the position
    // in the text.
    _links->SetDeepLink("merrowin-quadrel://gift_by_link?notificationKey=1&code=5");
    _links->SetDeepLink("merrowin-quadrel://invitation_by_link?deep_link_sub1=9");
    _links->SetDeepLink("merrowin-quadrel://x?fizzo&code=AB");
    // Each accepted link is announced on its own, even while earlier ones still wait to be taken.
    EXPECT_EQ(Announced, 3);
    // Operations come out in the order in which their links went in, and a fourth request finds
    // nothing left.
    EXPECT_EQ(Next(), "notification");
    EXPECT_EQ(Next(), "invite");
    EXPECT_EQ(Next(), "fizzo");
    EXPECT_EQ(Next(), "none");
}

TEST_F(DeepLinkServiceTest, UnknownEmptyAndWronglyCasedLinksAreDropped)
{
    // Markers are matched with their exact case, so Gift_By_Link is as unknown as a foreign
    // address.
    for (const char* link : {"", "merrowin-quadrel://Gift_By_Link?eventId=1&token=2", "https://example.org/"})
        _links->SetDeepLink(std::string(link));
    // A missing link and an empty one from the application's activation callback take the same way
    // out: no announcement and nothing queued.
    _links->SetDeepLink(std::nullopt);
    _links->OnApplicationDeepLinkActivated("");
    EXPECT_EQ(Announced, 0);
    EXPECT_FALSE(_links->IsDeepLinkAvailable());
}

TEST_F(DeepLinkServiceTest, ALinkWhoseOperationCannotBeMadeIsLoggedAndDropped)
{
    // The link has a valid marker, so the factory does reach the maker, and it is the maker's
    // exception that the service has to absorb. Without that, one malformed link would throw into
    // whoever passed it on.
    const auto throwing = New<DeepLinkService>(New<DeepLinkFactory>(
        DeepLinkFactory::Makers{.GiftByLink = [](const std::string&) -> std::shared_ptr<DeepLinkEvent> {
            throw std::invalid_argument("not an absolute URI");
        }}));
    const std::string logged =
        LoggedDuring([&] { throwing->SetDeepLink("gift_by_link?eventId=1&eventId=2&token=s3cr3t"); });
    EXPECT_FALSE(throwing->IsDeepLinkAvailable());
    EXPECT_NE(logged.find("[DeepLinkService]::SetDeeplink: dropped"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("s3cr3t"), std::string::npos) << "the gift token stays out of the log";
    // The operations themselves read links that are no URI, or repeat a key, without throwing.
    for (const char* link : {"gift_by_link eventId=1", "merrowin-quadrel://gift_by_link?eventId=1&eventId=2&token=t"})
        EXPECT_NO_THROW(New<DeepLinkGiftByLinkEvent>(link, DeepLinkGiftByLinkEvent::Services{})) << link;
}

TEST(EditorDeepLinkFactoryTest, OnlyAChipLinkMakesAnOperationAndNeitherLogsItsToken)
{
    // In this factory the marker is chip_link, although the maker it calls produces the gift
    // operation. The gift_by_link marker that the other factory knows gives null here.
    EditorDeepLinkFactory factory([](const std::string& url) { return New<MarkedLink>("gift", url); });
    std::shared_ptr<DeepLinkEvent> made;
    const std::string logged = LoggedDuring([&] {
        made = factory.Create("merrowin-quadrel://chip_link?eventId=1&token=s3cr3t");
        // Runs inside the logged section as well, so the check for the token at the end covers the
        // refused link as much as the accepted one.
        EXPECT_EQ(factory.Create("merrowin-quadrel://gift_by_link?eventId=1&token=s3cr3t"), nullptr);
    });
    ASSERT_TRUE(made);
    EXPECT_EQ(std::dynamic_pointer_cast<MarkedLink>(made)->Kind, "gift");
    EXPECT_NE(logged.find("Free Chip DeepLink "), std::string::npos) << logged;
    EXPECT_NE(logged.find("Unknown DeepLink "), std::string::npos) << logged;
    EXPECT_EQ(logged.find("s3cr3t"), std::string::npos) << logged;
}

TEST(LinkLogTextTest, TokensAndCodesAreMaskedAndTheRestKept)
{
    // Only the value of a query key named exactly token or code is replaced, up to the next
    // separator. In the second row ABC becomes *** while x=1 and the fragment's code=Z stay. In
    // the third, barcode is left alone although it ends in "code", and an empty code still turns
    // into ***, so the log does not tell whether a value was there.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"merrowin-quadrel://gift_by_link?eventId=12&token=s3cr3t",
         "merrowin-quadrel://gift_by_link?eventId=12&token=***"},
        {"q://fizzo?code=ABC&x=1#code=Z", "q://fizzo?code=***&x=1#code=Z"},
        {"q://notificationKey?barcode=1&code=", "q://notificationKey?barcode=1&code=***"},
        {"q://invitation_by_link", "q://invitation_by_link"},
    };
    for (const auto& [link, logged] : cases)
        EXPECT_EQ(MaskLinkSecrets(link), logged) << link;
}

class DeepLinkEventsTest : public LoopTest
{
protected:
    // The recorded calls hold the operations that hold the fake; the real service lets go once it has answered.
    ~DeepLinkEventsTest() override { _web->Calls.clear(); }

    /// The outcome right after `Execute`; a later one is written to `LastOutcome`.
    std::string Outcome(const std::shared_ptr<QueueableEvent<>>& event)
    {
        // Set before the handlers and Execute, since an operation may finish inside Execute and
        // its outcome must not be overwritten. If "pending" comes back, the operation still waits
        // for something.
        LastOutcome = "pending";
        // The handlers capture the fixture and stay subscribed, which is how an answer given after
        // this method has returned still reaches LastOutcome.
        event->OnSucceeded.AddForEventLifetime([this] { LastOutcome = "ok"; });
        event->OnFailed.AddForEventLifetime(
            [this](const ErrorPtr& error) { LastOutcome = "failed: " + error->ErrorMessage(); });
        event->Execute();
        return LastOutcome;
    }

    std::string LastOutcome;

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
};

TEST_F(DeepLinkEventsTest, ANotificationKeyIsTrackedByItsCode)
{
    const auto track = New<RecordingNotificationTracking>();
    // The link's code becomes the last part of the tracked line. Without a code there is nothing
    // to track, and the operation fails with a message that names the missing field.
    EXPECT_EQ(Outcome(New<DeepLinkNotificationKeyEvent>("q://notificationKey?code=daily", track, _user)), "ok");
    EXPECT_EQ(track->Lines, std::vector<std::string>{"MobileNotif click daily"});
    EXPECT_EQ(Outcome(New<DeepLinkNotificationKeyEvent>("q://notificationKey", track, _user)),
              "failed: code field missing on notificationKey");
}

TEST_F(DeepLinkEventsTest, AnInvitationIsSentOnlyWithAnInviter)
{
    const auto invite = New<DeeplinkInviteByLinkEvent>("q://invitation_by_link?deep_link_sub1=77", _web);
    // Execute only sends the call, so the outcome stays open until the web service answers; the
    // inviter is taken from deep_link_sub1.
    EXPECT_EQ(Outcome(invite), "pending");
    EXPECT_EQ(_web->Parameter(0, "inviter_vyid"), "77");
    _web->Answer("{}");
    EXPECT_EQ(LastOutcome, "ok");
    EXPECT_TRUE(invite->PostCloseTask.IsCompleted());
    // Without an inviter the operation succeeds and closes without asking the server, so the call
    // count stays at the 1 from the first invitation.
    const auto empty = New<DeeplinkInviteByLinkEvent>("q://invitation_by_link", _web);
    EXPECT_EQ(Outcome(empty), "ok");
    EXPECT_TRUE(empty->PostCloseTask.IsCompleted());
    EXPECT_EQ(_web->Calls.size(), 1u);
}

TEST_F(DeepLinkEventsTest, AGiftLinkWithoutItsParametersFailsAndClosesAtOnce)
{
    // The token is missing, so the operation has to stop before it needs popups or animations,
    // which are left unset here.
    const auto gift = New<DeepLinkGiftByLinkEvent>("q://gift_by_link?eventId=1",
                                                   DeepLinkGiftByLinkEvent::Services{.User = _user, .Web = _web});
    EXPECT_EQ(Outcome(gift), "failed: Deep Link GiftByLink Failed : Cant receive params");
    // The closing task must complete on failure too; code that waits for it before going on would
    // otherwise wait forever.
    EXPECT_TRUE(gift->PostCloseTask.IsCompleted());
    EXPECT_TRUE(_web->Calls.empty());
}

TEST_F(DeepLinkEventsTest, AWonGiftClosesAfterItsButtonAndTheChipFlyIn)
{
    // The popup text comes from a localisation file, so a small one is written to a temporary
    // folder first. In its template {0} takes userCount and {1} takes the prize with thousands
    // separators, so 3 and 5000 give "3 friends sent 5,000".
    const TemporaryFolder texts;
    std::filesystem::create_directories(texts.Path() / "en");
    std::ofstream(texts.Path() / "en" / "Social.json") << R"({"social_media_chips_win_1": "{0} friends sent {1}"})";
    const auto localization = std::make_shared<Platform::Localization>(texts.Path());
    localization->SetCurrentLanguageCode("en");
    Platform::Provide<Platform::Localization>(localization);
    const auto popups = New<RecordingPopups>();
    const auto flyIns = New<RecordingChipFlyIns>();
    const auto gift = New<DeepLinkGiftByLinkEvent>(
        "q://gift_by_link?eventId=12&token=a%26b",
        DeepLinkGiftByLinkEvent::Services{.User = _user, .Web = _web, .Popups = popups, .CurrencyAnimation = flyIns});
    Outcome(gift);
    EXPECT_EQ(_web->Parameter(0, "eventId"), "12");
    // The escaped %26 arrives as "&" within the value. Parameters must therefore be split before
    // they are decoded, or the token would be cut to "a".
    EXPECT_EQ(_web->Parameter(0, "token"), "a&b");
    _web->Answer(R"({"won":1,"prize":5000,"userCount":3})");
    EXPECT_EQ(LastOutcome, "ok");
    ASSERT_EQ(popups->Shown.size(), 1u);
    EXPECT_EQ(popups->Shown.front()->Message, "3 friends sent 5,000");
    // Success and closing are separate steps: the reply makes the operation succeed, but the
    // closing task stays open while the popup waits for its button.
    EXPECT_FALSE(gift->PostCloseTask.IsCompleted());
    popups->Shown.front()->RightButton->ButtonAction();
    // Pressing the button starts the fly-in with the prize from the reply. The recording service
    // finishes it at once, so the closing task is complete without a Step.
    EXPECT_EQ(flyIns->Played, std::vector<std::int64_t>{5000});
    EXPECT_TRUE(gift->PostCloseTask.IsCompleted());
    popups->Shown.clear(); // as the popup manager does when the popup closes
}

} // namespace
