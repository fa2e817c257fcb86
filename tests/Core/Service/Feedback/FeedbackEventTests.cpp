/*
 * Runs the feedback operation against a scripted web service whose replies and upload results the
 * test hands over one at a time. Services wires the same Web, Overlay, Model and User into each
 * operation, so a test steers a run through the model and the user and reads its effects from the
 * recorded calls, the overlay's counters and Outcomes. A run sends the report, uploads the log and
 * the screenshot to the addresses in the reply, and reports success once the uploads are done. The
 * model has to be filled before Execute, and an answer can only follow the call it belongs to.
 */
#include "Core/Contexts/ContextType.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/AutoFeedbackResponseCommand.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Service/Feedback/FeedbackEvent.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Runtime/Handle.h"
#include "Support/MessageText.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts shows and hides instead of drawing. It is active while there were more shows than hides,
// so a show without its hide stays visible to the tests.
class CountingOverlay final : public ILoadingController
{
public:
    void Show() override { ++Shown; }
    void Hide() override { ++Hidden; }
    bool IsActive() const override { return Shown > Hidden; }
    // The timeout and its callback are dropped, so this overlay never hides by itself and the
    // operation has to call Hide.
    void ShowWithTimeout(int, std::function<void()>) override { ++Shown; }

    int Shown = 0;
    int Hidden = 0;
};

class FeedbackEventTest : public PlatformTest
{
protected:
    // User and Model are declared further down, but member initialisers run before the
    // constructor's body, so both exist here.
    FeedbackEventTest()
    {
        User->UserId = "1001";
        Model->SetEmailAndMessage("a@b.co", "The chips vanished", false);
    }

    FeedbackServices Services()
    {
        // The version and build number come out in the uploaded log as v1.2.3(45), and ReadLogs
        // supplies the text that follows the player's message.
        return {.Web = Web,
                .Loading = Overlay,
                .Model = Model,
                .User = User,
                .FeedbackSalt = "salt",
                .AppVersion = "1.2.3",
                .BuildNumber = 45,
                .DeviceType = "android",
                .ReadLogs = [] { return std::optional<std::string>("LOGLINES"); }};
    }

    std::shared_ptr<FeedbackEvent> Start(bool authenticated = true)
    {
        auto feedback = New<FeedbackEvent>(Services(), authenticated, false);
        // Subscribes before Execute, so that an outcome reported from within Execute is not
        // missed. Several tests drop the returned pointer, so a running operation must not depend
        // on its caller to stay alive.
        Watch(feedback);
        feedback->Execute();
        return feedback;
    }

    void Watch(const std::shared_ptr<FeedbackEvent>& feedback)
    {
        feedback->OnSucceeded.AddForEventLifetime([this] { Outcomes.push_back("succeeded"); });
        feedback->OnFailed.AddForEventLifetime([this](const ErrorPtr& error) {
            // The error type is written as its number: "failed 15 generic_error" is type 15 with
            // the message generic_error.
            Outcomes.push_back(Format("failed {0} {1}", static_cast<int>(error->Type()), error->ErrorMessage()));
        });
    }

    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<CountingOverlay> Overlay = New<CountingOverlay>();
    std::shared_ptr<FeedbackModel> Model = New<FeedbackModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::vector<std::string> Outcomes;
};

TEST_F(FeedbackEventTest, TheFeedbackCarriesTheUserOfEachRunAndOnlyAnAuthenticatedOne)
{
    const auto feedback = Start();
    EXPECT_EQ(Web->Parameter(0, "uid"), "1001");
    EXPECT_EQ(Web->Parameter(0, "email"), "a@b.co");
    Web->Answer(R"({"status":1})");
    EXPECT_THAT(Outcomes, ElementsAre("succeeded"));

    // The same operation after a change of account goes out under the new account.
    User->UserId = "2002";
    // A finished run clears the model, so the second run needs its message set again.
    Model->SetEmailAndMessage("AutoFeedback", "AutoFeedback", true);
    feedback->Execute();
    EXPECT_EQ(Web->Parameter(1, "uid"), "2002");
    Web->Answer(R"({"status":1})");
    EXPECT_THAT(Outcomes, ElementsAre("succeeded", "succeeded"));

    // Without authentication the uid goes out as -1, although the user model still holds 2002.
    Start(false);
    EXPECT_EQ(Web->Parameter(2, "uid"), "-1");
    Web->Answer(R"({"status":1})");
}

TEST_F(FeedbackEventTest, AnAcceptedFeedbackUploadsTheLogsAndTheScreenshotAndSucceedsAfterBoth)
{
    Model->SetScreenShot("JPEG");
    Start();
    Web->Answer(R"({"status":1,"log_upload_url":"https://up.test/log","screenshot_upload_url":"https://up.test/png"})");
    // Both uploads are open at once, the log at index 0 and the screenshot at index 1; the second
    // does not wait for the first.
    ASSERT_EQ(Web->Uploads.size(), 2U);
    EXPECT_THAT(Web->Uploads[0].Sent->Payload(), HasSubstr("App Version: v1.2.3(45)"));
    // The uploaded text is the player's message, two blank lines and then the log lines.
    EXPECT_THAT(Web->Uploads[0].Sent->Payload(), HasSubstr("The chips vanished\n\n\nLOGLINES"));
    EXPECT_EQ(Web->Uploads[0].Sent->ContentType(), "text/plain; charset=utf-8");
    EXPECT_EQ(Web->Uploads[1].Sent->Payload(), "JPEG");
    Web->AnswerUpload(true);
    // One of the two uploads is done, so there is no outcome yet and the overlay stays. The second
    // one ends the run, which hides the overlay and clears the message and the screenshot.
    EXPECT_TRUE(Outcomes.empty());
    EXPECT_TRUE(Overlay->IsActive());
    Web->AnswerUpload(true);
    EXPECT_THAT(Outcomes, ElementsAre("succeeded"));
    EXPECT_FALSE(Overlay->IsActive());
    EXPECT_TRUE(Model->Message.empty());
    EXPECT_FALSE(Model->ScreenShotBytes);
}

TEST_F(FeedbackEventTest, AnUploadIsTriedThreeTimesAtMost)
{
    Start();
    Web->Answer(R"({"status":1,"log_upload_url":"https://up.test/log","screenshot_upload_url":"https://up.test/png"})");
    // The reply offers an address for a screenshot, but the model holds none, so only the log goes
    // up.
    ASSERT_EQ(Web->Uploads.size(), 1U);
    // Two failures are followed by a success on the third attempt, which still makes the whole run
    // succeed.
    Web->AnswerUpload(false);
    Web->AnswerUpload(false, true);
    Web->AnswerUpload(true);
    EXPECT_THAT(Outcomes, ElementsAre("succeeded"));

    Model->SetEmailAndMessage("a@b.co", "Again please", false);
    Start();
    Web->Answer(R"({"status":1,"log_upload_url":"https://up.test/log"})");
    // Three failures use up the attempts. Three uploads of the first run and three of this one
    // make six, so no fourth attempt was made.
    for (int attempt = 0; attempt < 3; ++attempt)
        Web->AnswerUpload(false);
    EXPECT_EQ(Web->Uploads.size(), 6U);
    EXPECT_THAT(Outcomes, ElementsAre("succeeded", "failed 0 upload file failed."));
}

TEST_F(FeedbackEventTest, ARefusalOrAFailureEndsTheFeedbackAndClearsTheModel)
{
    // Three runs fail in three ways: a refusal with a code gives type 15, a refusal without one
    // gives type 1 with a general message, and a failed request passes on the second text of its
    // WebError.
    Start();
    Web->Answer(R"({"status":0,"error_code":102})");
    Model->SetEmailAndMessage("a@b.co", "Once more", false);
    Start();
    Web->Answer(R"({"status":0})");
    Model->SetEmailAndMessage("a@b.co", "Once more", false);
    Start();
    Web->Fail(WebError("Send Request Error.", "offline"));
    EXPECT_THAT(Outcomes, ElementsAre("failed 15 generic_error", "failed 1 An error has occured", "failed 1 offline"));
    EXPECT_TRUE(Model->Message.empty());
    // Equal counters mean that each show was followed by a hide on the failing paths too.
    EXPECT_EQ(Overlay->Shown, Overlay->Hidden);
}

TEST_F(FeedbackEventTest, EachAutomaticFeedbackRequestSendsItsOwnReport)
{
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
    const auto master = New<Master>();
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> locator =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(master));
    // The handler finds its services through the locator, so the fixture's own objects are
    // registered to make its requests visible here. No loading controller is added, so an
    // automatic report cannot depend on an overlay.
    locator->Add<IWebService>(Web);
    locator->Add<FeedbackModel>(Model);
    locator->Add<UserModel>(User);
    const std::shared_ptr<IResponseCommand> handler = New<AutoFeedbackResponseCommand>(locator);
    handler->ExecuteCommand(MessageText(MessageId::AutoFeedback));
    Web->Answer(R"({"status":1})");
    handler->ExecuteCommand(MessageText(MessageId::AutoFeedback, R"({"resultCode":3})"));
    // Both messages must lead to a request of their own; the second is not swallowed because one
    // was already sent.
    ASSERT_EQ(Web->Calls.size(), 2U);
    EXPECT_EQ(Web->Parameter(1, "origin"), "auto");
    EXPECT_EQ(Web->Parameter(1, "user_message"), "AutoFeedback");
    EXPECT_EQ(Web->Parameter(1, "uid"), "1001");
    Web->Answer(R"({"status":1})");
}

} // namespace
} // namespace Quadrel::Core::Testing
