/*
 * Tests the report section of a profile: which reasons it offers, when it asks for an email
 * address, what it sends, and how it tells the player the outcome. Show builds a controller over
 * shared fakes and opens it for player 42; the tests then choose or send reasons by their place in
 * the list. The send operation is replaced by a recorder that keeps the reports and complaints and
 * waits for the test to call Succeed or Fail. The popups and the form's clear count show what the
 * player would see afterwards.
 */
#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
#include "Core/Controller/Concrete/Profile/ReportSectionController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

/// The report section's looks, with the reasons it was given and the choice the test makes.
class FakeReportView final : public IReportProfileSectionView
{
public:
    void SetSectionActive(bool active) override { Active = active; }
    void SetListener(Handle<IReportProfileListener> listener) override { Listener = std::move(listener); }
    void SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa, const std::string& mail) override
    {
        Reasons = reasons;
        IsDsa = isDsa;
        Mail = mail;
    }
    std::vector<std::int32_t> SelectedIndices() const override { return Selected; }
    void SetEmailAreaVisible(bool visible) override { EmailArea = visible; }
    void ClearForm() override { ++Clears; }

    /// Chooses the reasons at these places and closes the list.
    void Choose(std::vector<std::int32_t> indices)
    {
        Selected = std::move(indices);
        Listener.Lock()->OnDropdownDismissed();
    }

    Handle<IReportProfileListener> Listener;
    std::vector<std::string> Reasons;
    std::vector<std::int32_t> Selected;
    std::string Mail;
    bool Active = false;
    bool IsDsa = false;
    // Empty means that the controller has not touched the area, which is different from hiding it.
    std::optional<bool> EmailArea;
    int Clears = 0;
};

/// The chained report operation: what it was built with, and an outcome the test gives.
class RecordedReports final : public QueueableEvent<>
{
public:
    // Does nothing, so the operation stays open until the test picks an outcome.
    void Execute() override {}
    // Reports the outcome first and the completion after it, the same order as Fail. Handlers
    // attached to either signal run inside this call, so the popup can be checked straight away.
    void Succeed()
    {
        OnEventSucceeded();
        OnEventCompleted();
    }
    void Fail(ErrorType type)
    {
        OnEventFailed(std::make_shared<Error>(type, "refused"));
        OnEventCompleted();
    }

    std::optional<std::vector<ReportData>> Reports;
    // Left empty when no legal reason was sent, as opposed to a list with no entries.
    std::optional<std::vector<DSAReportEvent::Complaint>> Complaints;
};

class ReportSectionTest : public PlatformTest
{
protected:
    ReportSectionTest()
    {
        _user->UserId = "7";
        _user->Email = "me@example.test";
    }

    // Builds a new controller on each call, over the same view, game and user, so a test can
    // change the game and show again. A message id marks the profile as opened from a chat
    // message, which brings in the legal reasons. The factory stores the operation in _sent, so
    // _sent is null until something is sent and later holds the newest operation.
    void Show(std::optional<std::string> messageId = std::nullopt)
    {
        _section = New<ReportSectionController>(
            _view, ReportSectionController::Services{.ActiveGame = _game,
                                                     .User = _user,
                                                     .Popups = _popups,
                                                     .MakeSend = [this](auto reports, auto complaints) {
                                                         _sent = New<RecordedReports>();
                                                         _sent->Reports = std::move(reports);
                                                         _sent->Complaints = std::move(complaints);
                                                         return _sent;
                                                     }});
        UserProfile profile;
        profile.Uid = 42;
        _section->Show(profile, UserProfileOpenData{.ReportedMessageId = std::move(messageId)}, ProfileViewData{});
    }
    // Sends by places in the list, not by reason ids; the text "rude" is fixed and turns up again
    // in the recorded report.
    void Send(std::vector<std::int32_t> indices, std::string mail = "")
    {
        _section->OnReportSendPressed({.Indices = std::move(indices), .ComplaintMessage = "rude", .Mail = mail});
    }

    std::shared_ptr<FakeReportView> _view = New<FakeReportView>();
    std::shared_ptr<ActiveGameModel> _game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<KeptPopups> _popups = std::make_shared<KeptPopups>();
    std::shared_ptr<ReportSectionController> _section;
    std::shared_ptr<RecordedReports> _sent;
};

TEST_F(ReportSectionTest, TheReasonsDependOnWhereTheProfileWasOpened)
{
    Show();
    EXPECT_THAT(_view->Reasons, ElementsAre(Util::Localized("complaint_1"), Util::Localized("complaint_2")));
    EXPECT_FALSE(_view->IsDsa);
    // The address is filled in from the user model, not typed.
    EXPECT_EQ(_view->Mail, "me@example.test");

    _game->IsGameActive = true;
    // The longer list needs an active game and a seat. Taking the seat away below, with the game
    // still active, brings it back to two.
    _game->MyPosition = 2;
    Show();
    EXPECT_EQ(_view->Reasons.size(), 10u) << "a player at the table";
    _game->MyPosition = ActiveGameModel::NoSeat;
    Show();
    EXPECT_EQ(_view->Reasons.size(), 2u) << "a spectator";

    Show("message-1");
    EXPECT_TRUE(_view->IsDsa);
    EXPECT_EQ(_view->Reasons.size(), 15u);
}

TEST_F(ReportSectionTest, TheEmailAreaShowsOnlyWhenEveryChosenLegalReasonNeedsAnAddress)
{
    Show("message-1");
    // The place of this reason in the list is looked up by its id, since the two numbers need not
    // agree.
    const int reason9 = _section->Categories().GetIndexOfReportItem(
        [](const ReportItem& item) { return item.IsDsa && item.Id == ReportCategories::DsaReasonWithoutEmail; });
    _view->Choose({0, 1});
    EXPECT_EQ(_view->EmailArea, true);
    _view->Choose({reason9});
    EXPECT_EQ(_view->EmailArea, false);
    // One reason that needs no address is enough to hide the area, even beside reason 0, which on
    // its own side asks for one.
    _view->Choose({reason9, 0});
    EXPECT_EQ(_view->EmailArea, false);
    // Emptied so that the next check can tell "not called" from "set to false again".
    _view->EmailArea.reset();
    _view->Choose({});
    EXPECT_FALSE(_view->EmailArea) << "nothing chosen leaves the area as it was";
}

TEST_F(ReportSectionTest, ALegalAndAProfileReasonSendTheComplaintFirstThenOneReportEach)
{
    _game->OnChatRequested = [] { return std::string("hello"); };
    Show("message-1");
    // The id 3 is searched for among the reasons that are not legal ones, because the legal
    // reasons have ids of their own in the same list.
    const int general =
        _section->Categories().GetIndexOfReportItem([](const ReportItem& item) { return !item.IsDsa && item.Id == 3; });
    // Two choices are split by kind: place 0 is a legal reason with category 1 and goes into a
    // complaint about "message-1", while the general one becomes a report with category 3. The
    // chat text "hello" comes from the game's callback, which therefore has to be set before
    // sending.
    Send({0, general}, "me@example.test");
    ASSERT_TRUE(_sent);
    ASSERT_TRUE(_sent->Complaints);
    ASSERT_EQ(_sent->Complaints->size(), 1u);
    const auto& complaint = _sent->Complaints->front();
    EXPECT_THAT(complaint.Data.CategoryIds, ElementsAre(1));
    EXPECT_EQ(complaint.Data.ReportType, "chat");
    EXPECT_EQ(complaint.Data.Data, "message-1");
    EXPECT_FALSE(complaint.IsEmailMandatory) << "the general reason needs no address";
    ASSERT_TRUE(_sent->Reports);
    ASSERT_EQ(_sent->Reports->size(), 1u);
    EXPECT_EQ(_sent->Reports->front().CategoryId, 3);
    EXPECT_EQ(_sent->Reports->front().MyUserId, "7");
    EXPECT_EQ(_sent->Reports->front().UserId, "42");
    EXPECT_EQ(_sent->Reports->front().MessageTxt, "rude");
    EXPECT_EQ(_sent->Reports->front().ChatStr, "hello");
}

TEST_F(ReportSectionTest, SuccessThanksAndClearsAMissingAddressSaysSoAndKeepsTheForm)
{
    Show();
    Send({1});
    EXPECT_FALSE(_sent->Complaints);
    // Showing the section may clear the form too, so the count is taken here and the checks
    // compare against it.
    const int clears = _view->Clears;
    _sent->Fail(ErrorType::InvalidMail);
    ASSERT_EQ(_popups->Popups.size(), 1u);
    EXPECT_EQ(_popups->Popups[0]->Message, Util::Localized("profile_screen_invalid_mail_warning"));
    EXPECT_EQ(_view->Clears, clears) << "the typed values stay after a failure";

    Send({1});
    _sent->Fail(ErrorType::Default);
    EXPECT_EQ(_popups->Popups.back()->Message, Util::Localized("complaint_failed"));

    Send({0});
    _sent->Succeed();
    EXPECT_EQ(_popups->Popups.back()->Message, Util::Localized("complaint_success"));
    // Two failures and one success add exactly one clear, so it was the success that emptied the
    // form.
    EXPECT_EQ(_view->Clears, clears + 1);
}

} // namespace
