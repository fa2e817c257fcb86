/*
 * Runs the feedback popup from opening to a successful send, with the web request replaced by a
 * scripted event. FeedbackTest opens the controller through a small context; the tests then act as
 * the player through the listener that the view received. Each send reads the shared
 * FeedbackModel, empties it and reports the outcome chosen in Fail. What was sent, which popups
 * appeared and what was tracked pile up in vectors that are checked at the end.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

class FakeFeedbackView final : public FakeView, public IFeedbackView
{
public:
    void SetListener(Handle<IFeedbackListener> listener) override { Listener = std::move(listener); }
    void SetContent(const std::string& userMail) override { Mail = userMail; }

    std::shared_ptr<IFeedbackListener> Listening() const { return Listener.Lock(); }

    Handle<IFeedbackListener> Listener;
    // Empty until SetContent is called, which differs from a player whose address is an empty
    // string.
    std::optional<std::string> Mail;
};

class RecordingPopups final : public IBasicPopupManager
{
public:
    // Keeps the message alone, in order of creation; the popup model is dropped and no button can
    // be pressed.
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Messages.push_back(model->Message); }
    void Dispose() override {}
    std::vector<std::string> Messages;
};

class RecordingTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

/// A send as the web operation makes it: it reads the model, and a failure or a success empties it.
class ScriptedSend final : public QueueableEvent<>
{
public:
    // The vector and the failure are held by reference, so they must outlive the event. Because
    // Fail is read when the event executes, a test can change the outcome between two sends
    // without building a new context.
    ScriptedSend(std::shared_ptr<FeedbackModel> model, std::vector<std::string>& sent, std::optional<ErrorType>& fail) :
        _model(std::move(model)), _sent(sent), _fail(fail)
    {}
    void Execute() override
    {
        // The line is built before Clear, since afterwards the model has nothing left to record.
        // Origin "ingame", message "Third try" and screenshot "jpeg" give "ingame|Third try|jpeg";
        // a missing screenshot is written as "none".
        _sent.push_back(_model->Origin + "|" + _model->Message + "|" + _model->ScreenShotBytes.value_or("none"));
        // Emptying the model before the outcome is raised means that the handlers find it blank. A
        // retry can carry the origin and the screenshot only if the controller puts them back.
        _model->Clear();
        if (_fail)
            OnEventFailed(std::make_shared<Error>(*_fail));
        else {
            OnEventSucceeded();
            OnEventCompleted();
        }
    }

private:
    std::shared_ptr<FeedbackModel> _model;
    std::vector<std::string>& _sent;
    std::optional<ErrorType>& _fail;
};

// The smallest context that can open the feedback popup: it holds the one controller, and its main
// screen completes at once.
class FeedbackContext final : public BaseContext
{
public:
    FeedbackContext(std::shared_ptr<ServiceLocatorType> locator, FeedbackController::SendFactory send) :
        BaseContext(std::move(locator))
    {
        Add<IFeedbackController>(
            New<FeedbackController>(ServiceLocator, Handle<IContext>(this), true, std::move(send)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class FeedbackTest : public ShellTest
{
protected:
    // The services are registered before the context is built, because the context's constructor
    // creates the controller and hands it the locator to find them with.
    FeedbackTest()
    {
        MasterBound->Add<FeedbackModel>(Model);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ITrackService>(Tracker);
        MasterBound->Add<TarvoDeviceInfo>(Device);
        Views->Makers[ViewName::FeedbackView] = [] { return New<FakeFeedbackView>(); };
        Remote->Connected.Raise();
        // The factory makes a new event for each send, and all of them share the fixture's Model,
        // Sent and Fail. It captures this, so it must not be called after the fixture is gone.
        Context = New<FeedbackContext>(BoundTo(ContextInitializerType::Game),
                                       [this] { return New<ScriptedSend>(Model, Sent, Fail); });
    }
    // A destructor's body runs before the members are destroyed, so the controller is disposed
    // while the fakes it uses still exist.
    ~FeedbackTest() override { Context->Dispose(); }

    // Returns the latest view only if it is shown and not disposed, otherwise null. The tests can
    // therefore call it again later to ask whether the popup is still open.
    std::shared_ptr<FakeFeedbackView> Open()
    {
        Context->Open<IFeedbackController>();
        Settle();
        const auto view = Views->Last<FakeFeedbackView>(ViewName::FeedbackView);
        return view && view->Shown && !view->Disposed ? view : nullptr;
    }

    std::shared_ptr<FeedbackModel> Model = New<FeedbackModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<RecordingPopups> Popups = New<RecordingPopups>();
    std::shared_ptr<RecordingTracker> Tracker = New<RecordingTracker>();
    std::shared_ptr<TarvoDeviceInfo> Device = New<TarvoDeviceInfo>();
    std::vector<std::string> Sent;
    std::optional<ErrorType> Fail;
    std::shared_ptr<FeedbackContext> Context;
};

TEST_F(FeedbackTest, ARetryAfterAFailedSendCarriesTheOriginAndTheScreenshotAgain)
{
    Model->Origin = "ingame";
    Model->SetScreenShot("jpeg");
    User->Email = "ada@example.com";
    const auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Mail, "ada@example.com");
    ASSERT_FALSE(Views->Requests.empty());
    EXPECT_EQ(Views->Requests.back().Layer, LayerName::TopUI);
    EXPECT_EQ(Views->Requests.back().SortingOrder, FeedbackController::SortingOrder);

    // The optional holds an error for the first two sends and is reset for the third, which takes
    // the same controller through failure, failure and success.
    Fail = ErrorType::Default;
    ASSERT_TRUE(view->Listening()->ValidateMailAndMessage("ada@example.com", "The rack froze"));
    view->Listening()->OnSendFeedbackPressed();
    EXPECT_NE(Open(), nullptr) << "a failure keeps the popup open";

    Fail = ErrorType::FeedbackLimitReached;
    ASSERT_TRUE(view->Listening()->ValidateMailAndMessage("ada@example.com", "The rack froze again"));
    view->Listening()->OnSendFeedbackPressed();

    Fail.reset();
    ASSERT_TRUE(view->Listening()->ValidateMailAndMessage("ada@example.com", "Third try"));
    view->Listening()->OnSendFeedbackPressed();
    Settle();
    // The event cleared the model after each send, yet the origin and screenshot are the same in
    // all three lines. That is the proof that they were restored after each failure.
    EXPECT_THAT(Sent,
                ElementsAre("ingame|The rack froze|jpeg", "ingame|The rack froze again|jpeg", "ingame|Third try|jpeg"));
    EXPECT_THAT(Popups->Messages,
                ElementsAre(Util::Localized("feedback_send_error"), Util::Localized("feedback_limit_reached"),
                            Util::Localized("feedback_send_success")));
    EXPECT_TRUE(view->Disposed) << "a success closes it";
    ASSERT_EQ(Tracker->Events.size(), 1U) << "only the success is tracked";
    const AnalyticsEvent& sent = Tracker->Events[0];
    EXPECT_EQ(sent.Counter, "click");
    EXPECT_EQ(sent.Phylum, "feedback");
    EXPECT_EQ(sent.Genus, "Third try");
    EXPECT_EQ(sent.Attribute, Device->GetDeviceIdForTaxonomy());
    EXPECT_FALSE(sent.Attribute.empty());
    EXPECT_EQ(Model->Origin, "") << "the hide forgets what the opener gave";
}

TEST_F(FeedbackTest, AShortMessageOrABadAddressIsNotKept)
{
    const auto view = Open();
    // Each pair breaks one rule. "abc" and "çığ" have three letters, one too few, although the
    // second takes six bytes in UTF-8; the other two addresses lack the @ or the dot after it.
    for (const auto& [email, message] :
         std::vector<std::pair<std::string, std::string>>{{"ada@example.com", "abc"},
                                                          {"ada@example.com", "çığ"},
                                                          {"adaexample.com", "long enough"},
                                                          {"ada@examplecom", "long enough"}})
        EXPECT_FALSE(view->Listening()->ValidateMailAndMessage(email, message)) << email << " " << message;
    EXPECT_TRUE(view->Listening()->ValidateMailAndMessage("a@b.c", "abcd"));
    EXPECT_TRUE(view->Listening()->ValidateMailAndMessage("a@b.c", "çığı")) << "letters count, not their bytes";
}

} // namespace
