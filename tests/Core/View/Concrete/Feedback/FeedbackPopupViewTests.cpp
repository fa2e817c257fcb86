/*
 * Tests the feedback form: when its send button is live, what it says on a refused send, and
 * whether that hint fits the panel. Fields are set through the view, while presses go to the
 * look's own button. The listener passes address and message to a real `FeedbackModel`, so the
 * rules under test are the model's, and an accepted pair can be read back from it.
 */
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Feedback/FeedbackPopupView.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Platform/Quick/Text.h"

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
        // Validation also stores: once accepted, the address and message are in `Model`, where the
        // tests look for them.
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
        // A text of its own rather than an empty string, so that a look without the hint fails the
        // checks that expect silence.
        if (!hint)
            return "(the form has no hint)";
        // A hidden hint counts as silence, whatever text it still holds.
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

    // The address is known from `SetContent`, so the empty one given here does not replace it; the
    // model receives the known address below.
    _view->SetFields("", "The rack froze");
    EXPECT_TRUE(_view->IsSendEnabled());
    // Rules out a white button colour. Otherwise the next line would also hold for the white text
    // of a disabled button.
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
    // Each row is refused for a reason of its own: empty fields, an address without a dot after
    // the at sign, and a message under the minimum length. The expected texts come from the same
    // localization as the form's, so the test is not tied to one language.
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
    // The model is empty now but the form still shows its fields, so this press has to validate
    // them again. The message found in the model afterwards proves that it did.
    Click(send);
    EXPECT_EQ(_listener->Sends, 2);
    EXPECT_EQ(_listener->Model.Message, "The rack froze");
    EXPECT_EQ(Hint(), "");
}

TEST_F(FeedbackPopupViewTest, ATwoLineRefusalAndTheButtonsKeepToThePanel)
{
    _view->SetContent("");
    _view->SetFields("ada@example", "The rack froze");
    // A real refusal makes the hint visible; the longer text is then put into the item already on
    // show.
    Click(*_view->Root()->property("sendButton").value<QQuickItem*>());
    auto* hint = _view->Root()->property("hintText").value<QQuickItem*>();
    ASSERT_TRUE(hint->isVisible());
    // The longest refusal of the packaged languages, in two lines.
    Platform::SetPlainText(*hint, "Please write a valid e-mail address, such as name@example.com.");
    Step();
    Save("feedback-refusal");
    ASSERT_EQ(hint->property("lineCount").toInt(), 2);

    // Gives an item's rectangle in scene coordinates, so that items with different parents can be
    // compared.
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF panel = sceneRect(_view->Root()->property("contentParent").value<QQuickItem*>());
    const double contentHeight = hint->property("contentHeight").toDouble();
    const QRectF box = sceneRect(hint);
    const auto alignment = hint->property("verticalAlignment").toInt();
    // The text may be shorter than its box, so its upper edge depends on the alignment. With a box
    // from 0 to 100 and a text 40 high, it is 0 at the top, 60 at the bottom and 30 in the centre.
    const double top = alignment == Qt::AlignTop      ? box.top()
                       : alignment == Qt::AlignBottom ? box.bottom() - contentHeight
                                                      : box.center().y() - contentHeight / 2;
    // Turns the look's own units into scene units: a panel 400 high that is drawn 200 high gives
    // 0.5, and a gap of 8 becomes 4.
    const double scale = panel.height() / _view->Root()->property("contentParent").value<QQuickItem*>()->height();
    for (const char* name : {"sendButton", "cancelButton"}) {
        SCOPED_TRACE(name);
        const QRectF button = sceneRect(_view->Root()->property(name).value<QQuickItem*>());
        // Y grows downwards, so this and the next check together say that the panel's lower edge
        // runs through the button.
        EXPECT_LT(button.top(), panel.bottom()) << "the button sits on the panel's rim, not below it";
        EXPECT_GT(button.bottom(), panel.bottom());
        EXPECT_LE(top + contentHeight, button.top() - 8 * scale) << "the hint clears the buttons";
    }
    EXPECT_LE(top + contentHeight, panel.bottom() - 24 * scale) << "the hint clears the panel's rim";
}

} // namespace
