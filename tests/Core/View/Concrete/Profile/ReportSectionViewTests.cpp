/*
 * Exercises the report section of the user profile, partly through its own press methods and
 * partly through mouse input sent to the window. The fixture opens the profile, takes the report
 * section from it, attaches a recording listener and makes the section active. Each test then
 * fills in the reasons with SetComplaintCategories before it presses anything, because a fill also
 * resets what was chosen. Sending needs a chosen reason and a complaint, and ReportListener keeps
 * what was sent.
 */
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Profile/ReportProfileSectionView.h"
#include "Core/View/Concrete/Profile/UserProfileView.h"

#include <QTest>
#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Platform;
using testing::ElementsAre;

namespace {

class ReportListener final : public IReportProfileListener
{
public:
    void OnReportSendPressed(const ReportButtonPressedEventArgs& args) override { Sent.push_back(args); }
    void OnDropdownDismissed() override { ++Dismissed; }

    std::vector<ReportButtonPressedEventArgs> Sent;
    int Dismissed = 0;
};

class ReportSectionViewTest : public GeneratedViewTest
{
protected:
    ReportSectionViewTest() : GeneratedViewTest(FriendsViews(), SortingLayer::TopUI)
    {
        _view = LoadView<UserProfileView, IUserProfileView>(ViewName::ProfileView, LayerName::TopUI);
        Open(*_view);
        // The section is fetched from the profile view, so the view has to be loaded first.
        _report = As<ReportProfileSectionView>(_view->GetProfileSectionView(ProfileSection::Report));
        _report->SetListener(_listener);
        _report->SetSectionActive(true);
    }

    std::shared_ptr<UserProfileView> _view;
    std::shared_ptr<ReportProfileSectionView> _report;
    std::shared_ptr<ReportListener> _listener = New<ReportListener>();
};

TEST_F(ReportSectionViewTest, OneReasonAndAnyComplaintEnableSendWhichReportsThemOnce)
{
    // The second argument selects the legal form: with false a new reason replaces the old one,
    // with true several can stand together.
    _report->SetComplaintCategories({"Swearing or insults", "Inappropriate profile picture"}, false, "me@example.test");
    _report->PressReason(0);
    EXPECT_FALSE(_report->IsSendEnabled()) << "no complaint yet";
    _report->SetComplaint("x");
    EXPECT_TRUE(_report->IsSendEnabled()) << "one character is enough";
    _report->PressReason(1);
    EXPECT_THAT(_report->SelectedIndices(), ElementsAre(1)) << "one reason at a time outside the legal form";
    // Matches the two reason presses so far.
    EXPECT_EQ(_listener->Dismissed, 2);
    Save("profile-report");

    _report->PressSend();
    // Nothing has changed since the first send, so this press must not add a second report.
    _report->PressSend();
    ASSERT_EQ(_listener->Sent.size(), 1u) << "send waits for a change";
    EXPECT_THAT(_listener->Sent[0].Indices, ElementsAre(1));
    EXPECT_EQ(_listener->Sent[0].ComplaintMessage, "x");
    EXPECT_EQ(_listener->Sent[0].Mail, "me@example.test");
}

TEST_F(ReportSectionViewTest, APressOnAReasonChoosesIt)
{
    _report->SetComplaintCategories({"Swearing or insults", "Inappropriate profile picture"}, false, "");
    // The rows were made a moment ago and no frame has run, so they are laid out here before a
    // position is taken from one of them.
    Platform::LayOutNow(*_view->Root());
    auto* reasons =
        _view->Root()->property("reportSection").value<QQuickItem*>()->property("reasonRepeater").value<QQuickItem*>();
    QQuickItem* second = nullptr;
    // itemAt is called by name through the meta-object; the pointer stays null if there is no such
    // row, hence the assertion below.
    QMetaObject::invokeMethod(reasons, "itemAt", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1));
    ASSERT_TRUE(second);
    // A finger's press and release, a frame apart.
    const QPoint centre = second->mapToScene(QPointF(second->width() / 2, second->height() / 2)).toPoint();
    // Sent to the window and not through PressReason, so that the row has to be found under the
    // pointer.
    QTest::mousePress(&_window->Window(), Qt::LeftButton, {}, centre);
    Step();
    QTest::mouseRelease(&_window->Window(), Qt::LeftButton, {}, centre);
    Step();
    EXPECT_THAT(_report->SelectedIndices(), ElementsAre(1));
}

TEST_F(ReportSectionViewTest, TheFirstPressAfterAFillLandsOnItsRowAndSendTakesPressesOverTheSection)
{
    std::vector<std::string> reasons;
    // With ten rows still piled up unplaced, a press meant for index 0 would land on index 9.
    for (int reason = 0; reason < 10; ++reason)
        reasons.push_back("Reason " + std::to_string(reason));
    // No frame runs between the fill and the press, as when the player taps before the window is polished.
    _report->SetComplaintCategories(reasons, false, "");
    auto* rows =
        _view->Root()->property("reportSection").value<QQuickItem*>()->property("reasonRepeater").value<QQuickItem*>();
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    ASSERT_TRUE(first);
    Click(*first);
    EXPECT_THAT(_report->SelectedIndices(), ElementsAre(0)) << "not the last row made, stacked over it";

    _report->SetComplaint("Insults");
    // A real click again, since the question is which item receives the pointer, and PressSend
    // would not show that.
    Click(*_view->Root()->property("reportSection").value<QQuickItem*>()->property("sendButton").value<QQuickItem*>());
    ASSERT_EQ(_listener->Sent.size(), 1u) << "the section's own pointer area took the press on send";
    EXPECT_THAT(_listener->Sent[0].Indices, ElementsAre(0));
}

TEST_F(ReportSectionViewTest, TheLegalFormTakesSeveralReasonsAndAFreshFillForgetsThem)
{
    _report->SetComplaintCategories({"Hate speech", "Threats", "Other"}, true, "");
    _report->PressReason(2);
    _report->PressReason(0);
    // In the legal form a second press takes a reason back: the choice goes from 2 to 0 and 2, and
    // then to 0 alone.
    _report->PressReason(2);
    EXPECT_THAT(_report->SelectedIndices(), ElementsAre(0));
    _report->SetEmailAreaVisible(true);
    EXPECT_TRUE(_report->IsEmailAreaVisible());

    // The old choice included index 0, which exists in the new list too, so it has to be cleared
    // and not merely cut to the new length.
    _report->SetComplaintCategories({"Hate speech"}, true, "");
    EXPECT_TRUE(_report->SelectedIndices().empty());
    EXPECT_FALSE(_report->IsEmailAreaVisible());
    EXPECT_FALSE(_report->IsSendEnabled());
}

} // namespace
