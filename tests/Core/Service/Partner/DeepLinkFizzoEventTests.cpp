/*
 * Takes a link with a Fizzo code from its URL to the closing popup, with web calls, popups and
 * currency animations replaced by recorders. The link looks up its partner in a real
 * PartnerService, sends the code to that partner's address and turns the scripted reply into a
 * reward or a generic error. The outcome event comes first; PostCloseTask completes later, when
 * the popup's button is pressed. Partner data therefore has to be set before a link is started.
 */
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Partner/DeepLinkFizzoEvent.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Runtime/Format.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

// Notes each animation as the currency's number and the amount, and reports it finished at once,
// so a link that waits for the fly-in goes straight on to its message.
class CountingFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.push_back(Format("{0} {1}", static_cast<int>(currency), amount));
        return Task<>::Completed();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }

    std::vector<std::string> Played;
};

class DeepLinkFizzoEventTest : public PlatformTest
{
protected:
    DeepLinkFizzoEventTest() { User->UserId = "1001"; }

    // Builds a link with a fixed URL and clock and runs it; the caller keeps the returned pointer
    // to watch PostCloseTask.
    std::shared_ptr<DeepLinkFizzoEvent> Start()
    {
        auto link = New<DeepLinkFizzoEvent>(
            DeepLinkFizzoEvent::Services{.Web = Web,
                                         .User = User,
                                         .Partners = Partners,
                                         .Popups = Popups,
                                         .CurrencyAnimation = FlyIns,
                                         .PartnerSalt = "salt",
                                         .NowUnixSeconds = [] { return std::int64_t{1'700'000'000}; }},
            std::optional<std::string>("merrowin-quadrel://open?fizzo&code=AB12"));
        link->OnSucceeded.AddForEventLifetime([this] { Outcomes.push_back("succeeded"); });
        link->OnFailed.AddForEventLifetime(
            [this](const ErrorPtr& error) { Outcomes.push_back(error->ErrorMessage()); });
        // The handlers are added before this call because a link without partner data fails while
        // Execute is still running, and its outcome would otherwise be missed.
        link->Execute();
        return link;
    }

    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<PartnerService> Partners = New<PartnerService>(PartnerService::Services{.Web = Web, .User = User});
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<CountingFlyIns> FlyIns = New<CountingFlyIns>();
    std::vector<std::string> Outcomes;
};

TEST_F(DeepLinkFizzoEventTest, ALinkCodeIsRedeemedWithItsTimeAndTheRewardFliesInBeforeItsMessage)
{
    // The reward is described here and not in the server's reply: the 500 chips below come from
    // this entry.
    Partners->SetPartners({PartnerData{.Type = PartnerType::Fizzo,
                                       .TargetUrl = "partner/fizzo/redeem",
                                       .Currency = PurchaseCurrency::Chip,
                                       .Amount = 500}});
    const auto link = Start();
    EXPECT_EQ(Web->Calls.at(0).Sent->EndPoint(), "partner/fizzo/redeem");
    // Four characters are enough on this path, although VerifyCode turns down a Fizzo code of
    // seven.
    EXPECT_EQ(Web->Parameter(0, "fizzo_ticket"), "AB12");
    EXPECT_EQ(Web->Parameter(0, "timestamp"), "1700000000");
    EXPECT_EQ(Web->Parameter(0, "request_version"), "2");
    Web->Answer(R"({"status":1,"message":"Enjoy"})");
    EXPECT_THAT(Outcomes, ElementsAre("succeeded"));
    // The 0 is the number of the Currency that the partner's Chip was turned into, and 500 is the
    // partner's Amount.
    EXPECT_THAT(FlyIns->Played, ElementsAre("0 500"));
    ASSERT_EQ(Popups->Popups.size(), 1U);
    EXPECT_EQ(Popups->Popups[0]->Message, "Enjoy");
    // Success has been reported by now, but the link stays open until the player presses the
    // button.
    EXPECT_FALSE(link->PostCloseTask.IsCompleted());
    Popups->Popups[0]->RightButton->ButtonAction();
    EXPECT_TRUE(link->PostCloseTask.IsCompleted());
}

TEST_F(DeepLinkFizzoEventTest, WithoutPartnersOrWithARefusalTheGenericErrorShowsAndTheLinkCloses)
{
    // No partners are known yet, so this link fails without sending a request.
    const auto unknown = Start();
    EXPECT_THAT(Outcomes, ElementsAre("Reason : Partner data is not valid"));
    EXPECT_TRUE(Web->Calls.empty());
    Partners->SetPartners({PartnerData{.Type = PartnerType::Fizzo, .TargetUrl = "partner/fizzo/redeem"}});
    const auto refused = Start();
    Web->Answer(R"({"status":0,"error_code":704,"message":"used"})");
    // The second entry comes from the status alone: neither the error code 704 nor the text "used"
    // shows up in it.
    EXPECT_THAT(Outcomes, ElementsAre("Reason : Partner data is not valid", "Reason : Response Status is not 1"));
    ASSERT_EQ(Popups->Popups.size(), 2U);
    // The first popup was made without any server reply, so equal texts show that the server's
    // message is not passed on to the player.
    EXPECT_EQ(Popups->Popups[0]->Message, Popups->Popups[1]->Message);
    // Each link waits for its own popup, so both buttons have to be pressed before both tasks are
    // complete.
    for (const auto& popup : Popups->Popups)
        popup->RightButton->ButtonAction();
    EXPECT_TRUE(unknown->PostCloseTask.IsCompleted());
    EXPECT_TRUE(refused->PostCloseTask.IsCompleted());
    EXPECT_TRUE(FlyIns->Played.empty());
}

} // namespace
} // namespace Quadrel::Core::Testing
