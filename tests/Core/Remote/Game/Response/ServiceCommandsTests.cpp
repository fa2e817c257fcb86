/*
 * Sends server notices through their handlers and checks what comes out on the other side: ban
 * events, legal confirmations, the maintenance and restart models, and the addresses a popup
 * button opens. The first fixture registers the two service models and gathers reported ban types
 * in a list, so a test calls Receive and then reads the models or the list. The second fixture
 * builds its own locator and handler, runs the message directly and presses the button of the
 * resulting popup.
 */
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/MobileMessageResponseCommand.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "HandlerTest.h"
#include "Support/MessageText.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ServiceCommandsTest : public HandlerTest
{
protected:
    ServiceCommandsTest()
    {
        // Member initialisers have run by now, so both models exist before they are registered.
        Services->Add<ServerMaintenanceModel>(Maintenance);
        Services->Add<ServerRestartModel>(Restart);
        Ban->OnBanDataReceived.Add([this](BanType type, const std::string&) { Bans.push_back(type); });
    }

    std::shared_ptr<ServerMaintenanceModel> Maintenance = New<ServerMaintenanceModel>();
    std::shared_ptr<ServerRestartModel> Restart = New<ServerRestartModel>();
    std::vector<BanType> Bans;
};

TEST_F(ServiceCommandsTest, OnlyABanNoticeWithAnEndIsABan)
{
    // Lies two days after the current time, so the ban end is in the future whenever the test
    // runs.
    const std::int64_t future = (DateTime::UtcNow() + TimeSpan::FromDays(2)).ToUnixMilliseconds();
    EXPECT_TRUE(Receive(MessageText(MessageId::Announcement, R"({"type":2,"value":"Welcome"})")));
    EXPECT_TRUE(Receive(MessageText(MessageId::Announcement, R"({"type":5,"value":{"status":85,"days":0}})")));
    // A type 5 notice needs an object as its value. Text in its place makes Receive return false,
    // while the two notices above are handled and simply report no ban.
    EXPECT_FALSE(Receive(MessageText(MessageId::Announcement, R"({"type":5,"value":"banned"})")));
    EXPECT_THAT(Bans, IsEmpty());
    // Format turns doubled braces into single ones and puts the end time at {0}. Status 85, which
    // reported nothing with days 0, now gives one Temporary ban.
    EXPECT_TRUE(Receive(
        MessageText(MessageId::Announcement, Format(R"({{"type":5,"value":{{"status":85,"days":{0}}}}})", future))));
    EXPECT_THAT(Bans, ElementsAre(BanType::Temporary));
}

TEST_F(ServiceCommandsTest, TheLegalAnswerConfirmsOnSuccessAloneAndAnUnreadableOneRefuses)
{
    std::vector<bool> confirmations;
    Legal->OnConfirmed.Add([&](bool confirmed) { confirmations.push_back(confirmed); });
    // An answer without a payload confirms, code 3 refuses, and a code sent as text cannot be read
    // but still raises the event with false, so a listener hears about every one of the three.
    Receive(MessageText(MessageId::Legal));
    Receive(MessageText(MessageId::Legal, R"({"resultCode":3})"));
    Receive(MessageText(MessageId::Legal, R"({"resultCode":"x"})"));
    EXPECT_THAT(confirmations, ElementsAre(true, false, false));
}

TEST_F(ServiceCommandsTest, MaintenanceAndRestartNoticesReachTheirModels)
{
    int restarts = 0;
    Restart->OnUpdated.Add([&] { ++restarts; });
    Receive(MessageText(MessageId::Maintenance, R"({"remainingSeconds":600})"));
    EXPECT_TRUE(Maintenance->MaintenanceOnServer());
    Receive(MessageText(MessageId::Maintenance, R"({"remainingSeconds":0})"));
    EXPECT_FALSE(Maintenance->MaintenanceOnServer());
    // The largest signed 64-bit value: adding it unchecked to a current time would overflow, yet
    // the model must still report maintenance.
    Receive(MessageText(MessageId::Maintenance, R"({"remainingSeconds":9223372036854775807})"));
    EXPECT_TRUE(Maintenance->MaintenanceOnServer());
    Receive(MessageText(MessageId::ServerRestart, R"({"popupDuration":10,"remainingSeconds":60})"));
    EXPECT_EQ(restarts, 1);
}

class UpdateDemandTest : public PlatformTest
{
protected:
    /// Shows the popup for a link and presses its button.
    void PressUpdate(std::string_view message)
    {
        using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
        const auto master = New<Master>();
        const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> services =
            New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
                ContextInitializerType::Master,
                Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(master));
        // Registered before the handler is built, so it can be found at construction as well as on
        // execution.
        services->Add<IBasicPopupManager>(Popups);
        const std::shared_ptr<IResponseCommand> handler = New<MobileMessageResponseCommand>(services);
        ASSERT_NE(handler->ExecuteCommand(message), nullptr);
        // A failed ASSERT leaves this helper, not the calling test, so the loop over links goes on
        // with the next one.
        ASSERT_FALSE(Popups->Popups.empty());
        const auto& button = Popups->Popups.back()->RightButton;
        ASSERT_TRUE(button.has_value());
        EXPECT_FALSE(button->IsDisposableOnAction);
        button->ButtonAction();
    }

    std::shared_ptr<RecordingPopups> Popups = New<RecordingPopups>();
};

TEST_F(UpdateDemandTest, TheUpdateButtonOpensOnlyWebAndStoreAddresses)
{
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.test", "market:", "https://",
                             "HTTPS://store.test/app", "market://details?id=a"})
        PressUpdate(MessageText(MessageId::MobileMessage, Format(R"({{"button_link":"{0}"}})", link)));
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("https://store.test/app", "market://details/?id=a"));
}

} // namespace
} // namespace Quadrel::Core::Testing
