#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Feedback/FeedbackPopupView.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"

#include <QColor>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// Validates as the controller does, through the feedback model.
class ValidatingListener final : public IFeedbackListener
{
public:
    void OnPopupCloseButtonPressed() override {}
    void OnSendFeedbackPressed() override { ++Sends; }
    bool ValidateMailAndMessage(const std::string& email, const std::string& message) override
    {
        return Model.SetEmailAndMessage(email, message, false);
    }
    FeedbackModel Model;
    int Sends = 0;
};

class FeedbackPopupViewTest : public GeneratedViewTest
{
protected:
    FeedbackPopupViewTest() : GeneratedViewTest(SocialViews(), SortingLayer::TopUI)
    {
        _view = LoadView<FeedbackPopupView, IFeedbackView>(ViewName::FeedbackView, LayerName::TopUI);
        _view->SetListener(_listener);
        Open(*_view);
    }

    QColor SendTextColor() const
    {
        return _view->Root()->property("sendButton").value<QQuickItem*>()->property("textColor").value<QColor>();
    }
    QColor SendColor() const { return _view->Root()->property("sendColor").value<QColor>(); }
    /// What the form says under the fields; empty while it says nothing.
    std::string Hint() const
    {
        const auto* hint = _view->Root()->property("hintText").value<QQuickItem*>();
        if (!hint)
            return "(the form has no hint)";
        return hint->isVisible() ? hint->property("text").toString().toStdString() : "";
    }

    std::shared_ptr<FeedbackPopupView> _view;
    std::shared_ptr<ValidatingListener> _listener = New<ValidatingListener>();
};

TEST_F(FeedbackPopupViewTest, SendLightsUpInItsColourOnlyWhileAddressAndMessageWouldBeAccepted)
{
    _view->SetContent("ada@example.com");
    EXPECT_FALSE(_view->IsEmailEditable()) << "a known address is not edited";
    EXPECT_FALSE(_view->IsSendEnabled());
    EXPECT_EQ(SendTextColor(), QColor(Qt::white));

    _view->SetFields("", "The rack froze");
    EXPECT_TRUE(_view->IsSendEnabled());
    EXPECT_NE(SendColor(), QColor(Qt::white));
    EXPECT_EQ(SendTextColor(), SendColor());
    EXPECT_EQ(_listener->Model.Email, "ada@example.com");

    _view->SetFields("", "abc");
    EXPECT_FALSE(_view->IsSendEnabled());
    EXPECT_EQ(SendTextColor(), QColor(Qt::white));

    _view->SetContent("");
    EXPECT_TRUE(_view->IsEmailEditable());
    _view->SetFields("can@example", "Long enough");
    EXPECT_FALSE(_view->IsSendEnabled()) << "no dot after the at sign";
}

TEST_F(FeedbackPopupViewTest, ARefusedSendSaysWhatIsMissingAndTheSameFieldsGoAgainAfterASend)
{
    QQuickItem& send = *_view->Root()->property("sendButton").value<QQuickItem*>();
    _view->SetContent("");
    const struct
    {
        const char* Email;
        const char* Message;
        std::string Says;
    } refused[] = {
        {"", "", Util::Localized("feedback_fields_missing")},
        {"ada@example", "The rack froze", Util::Localized("feedback_email_invalid")},
        {"ada@example.com", "abc",
         Util::LocalizedFormat("feedback_message_short", FeedbackModel::MinimumMessageLength)},
    };
    for (const auto& fields : refused) {
        _view->SetFields(fields.Email, fields.Message);
        Click(send);
        EXPECT_EQ(Hint(), fields.Says) << fields.Email << " / " << fields.Message;
        EXPECT_EQ(_listener->Sends, 0) << fields.Says;
    }

    _view->SetFields("ada@example.com", "The rack froze");
    EXPECT_EQ(Hint(), "") << "typing takes the refusal away";
    Click(send);
    EXPECT_EQ(_listener->Sends, 1);
    // A failed send lets go of the fields; pressed again, the same fields go again.
    _listener->Model.Clear();
    Click(send);
    EXPECT_EQ(_listener->Sends, 2);
    EXPECT_EQ(_listener->Model.Message, "The rack froze");
    EXPECT_EQ(Hint(), "");
}

} // namespace
