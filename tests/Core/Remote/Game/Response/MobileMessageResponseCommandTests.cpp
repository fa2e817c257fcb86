/*
 * Runs the mobile message handler on its own small service locator, presses the button of the
 * popup it shows and checks which links the recorded device opened. PressUpdate does one such
 * round, and the test calls it once per link, while the popups and the opened addresses pile up in
 * the fixture.
 */
#include "Core/Remote/Game/Response/MobileMessageResponseCommand.h"

#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Runtime/Handle.h"
#include "ServiceCommandsTest.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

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
        services->Add<IBasicPopupManager>(Popups);
        const std::shared_ptr<IResponseCommand> handler = New<MobileMessageResponseCommand>(services);
        // A failed ASSERT leaves only this helper, so the test's loop still goes on to its next
        // link.
        ASSERT_NE(handler->ExecuteCommand(message), nullptr);
        ASSERT_FALSE(Popups->Popups.empty());
        // The recorder is shared by all rounds, so the last popup is the one this message caused.
        const auto& button = Popups->Popups.back()->RightButton;
        ASSERT_TRUE(button.has_value());
        // Pressing the button must not dismiss the popup, so the demand to update stays on screen.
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
