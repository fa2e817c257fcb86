/*
 * Drives the feedback popup with its e-mail and message fields, a hint line and the send and
 * cancel buttons. A text change in either field clears the hint and asks the listener whether the
 * fields will do, and the answer is kept in _sendEnabled. A press on send either goes to the
 * listener or shows why it is refused. SetContent prepares the fields and fixes the e-mail when
 * the user's own is known.
 */
#include "Core/View/Concrete/Feedback/FeedbackPopupView.h"

#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/OwnTurnBadge.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QColor>
#include <QQuickItem>

namespace Quadrel::Core {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void FeedbackPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    _send = &Engine::UiButton::Attach(GetNode(), Field("sendButton"));
    _send->Item()->setProperty("text", Q(Util::Localized("feedback_send")));
    _send->AddOnClickListener(Weak(this, [this] { PressSend(); }));
    _cancel = &Engine::UiButton::Attach(GetNode(), Field("cancelButton"));
    _cancel->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnPopupCloseButtonPressed();
    }));
    for (const char* field : {"emailField", "messageField"}) {
        QQuickItem& input = Field(field);
        // Typing, the caret and the selection belong to Qt.
        Platform::AddTouchTarget(GetNode(), input).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
        // Runs for changes made by code as well, such as those in SetContent and SetFields, not
        // just for typing.
        Engine::SignalRelay::Connect(input, SIGNAL(textChanged()), Weak(this, [this] {
                                         ShowHint({});
                                         Validate();
                                     }));
    }
    Platform::SetPlainText(Field("titleText"), Util::Localized("feedback_title"));
    Platform::SetPlainText(Field("emailHint"), Util::Localized("feedback_email_hint"));
    Platform::SetPlainText(Field("messageHint"), Util::Localized("feedback_message_hint"));
    SetSendEnabled(false);
}

// Reads both buttons without a null check, so it may be called only after Awake has attached them.
AnimatedPopupData FeedbackPopupView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"),
            .StartDelayTime = 0,
            .LeftButton = _cancel->Item(),
            .RightButton = _send->Item()};
}

std::string FeedbackPopupView::Text(const char* field) const
{
    return Field(field).property("text").toString().toStdString();
}

void FeedbackPopupView::FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn)
{
    OwnTurnBadge::Attach(GetNode(), Field("turnClock"), std::move(turn));
}

void FeedbackPopupView::SetContent(const std::string& userMail)
{
    QQuickItem& email = Field("emailField");
    Field("messageField").setProperty("text", QString());
    email.setProperty("text", Q(userMail));
    // A known address can be read but not changed; an empty one leaves the field open.
    email.setProperty("readOnly", !userMail.empty());
    email.setEnabled(userMail.empty());
    // Comes last because the text changes above can run Validate and switch sending on.
    SetSendEnabled(false);
}

void FeedbackPopupView::SetFields(const std::string& email, const std::string& message)
{
    // A fixed address is left alone, and only the message is replaced then.
    if (IsEmailEditable())
        Field("emailField").setProperty("text", Q(email));
    Field("messageField").setProperty("text", Q(message));
}

bool FeedbackPopupView::IsEmailEditable() const
{
    return !Field("emailField").property("readOnly").toBool();
}

void FeedbackPopupView::PressSend()
{
    // A send that failed has let go of the fields: the same fields, pressed again, go again.
    if (!_sendEnabled)
        Validate();
    // Still refused after the second look, so the hint gives the reason and the listener is not
    // called.
    if (!_sendEnabled) {
        ShowHint(RefusalText(Text("emailField"), Text("messageField")));
        return;
    }
    if (const auto listener = _listener.Lock())
        listener->OnSendFeedbackPressed();
    // Off after each send; the next text change or press runs Validate again.
    SetSendEnabled(false);
}

// Gives one reason at a time, the address before the message. A refused empty address with a short
// message gives feedback_fields_missing, the same address with a long message gives
// feedback_email_invalid, and an accepted address gives the length hint with the minimum filled
// in.
std::string FeedbackPopupView::RefusalText(const std::string& email, const std::string& message)
{
    const bool address = FeedbackModel::IsAddress(email);
    const bool longEnough = FeedbackModel::IsLongEnough(message);
    if (!address && email.empty() && !longEnough)
        return Util::Localized("feedback_fields_missing");
    if (!address)
        return Util::Localized("feedback_email_invalid");
    return Util::LocalizedFormat("feedback_message_short", FeedbackModel::MinimumMessageLength);
}

void FeedbackPopupView::ShowHint(const std::string& text)
{
    QQuickItem* hint = OptionalField("hintText");
    if (!hint)
        return;
    Platform::SetPlainText(*hint, text);
    // An empty text hides the hint, which is how a text change clears it.
    hint->setVisible(!text.empty());
}

void FeedbackPopupView::Validate()
{
    const auto listener = _listener.Lock();
    // Without a listener the fields count as refused.
    SetSendEnabled(listener && listener->ValidateMailAndMessage(Text("emailField"), Text("messageField")));
}

void FeedbackPopupView::SetSendEnabled(bool enabled)
{
    // The button keeps taking presses while the fields are refused, so that a press can say what is missing; only
    // its text shows whether the report may go.
    _sendEnabled = enabled;
    const QVariant white = QColor(Qt::white);
    QQuickItem* root = Root();
    // White covers both the refused state and a popup without a root item to take sendColor from.
    _send->Item()->setProperty("textColor", enabled && root ? root->property("sendColor") : white);
}

} // namespace Quadrel::Core
