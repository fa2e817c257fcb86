#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Feedback/IFeedbackListener.h"
#include "Core/View/Interface/Feedback/IFeedbackView.h"
#include "Core/View/Interface/ITableCover.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The feedback popup's looks. Fields of its QML: `contentParent`, `titleText`, the text fields `emailField` (a
/// TextInput) and `messageField` (a TextEdit) with their hints `emailHint` and `messageHint`, and the UiButtons
/// `sendButton` and `cancelButton`, the colour `sendColor` and the label `hintText`. The send button is enabled, its
/// text in `sendColor` (white otherwise), only while the two fields are valid, and after a send again by a change or
/// by a press on the same fields; a press while they are refused says in `hintText` what is missing.
class FeedbackPopupView final : public AnimatedPopupMonoView, public IFeedbackView, public ITableCover
{
public:
    void SetListener(Handle<IFeedbackListener> listener) override { _listener = std::move(listener); }
    void SetContent(const std::string& userMail) override;
    void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) override;

    bool IsSendEnabled() const { return _sendEnabled; }
    bool IsEmailEditable() const;
    /// What typing into the fields does.
    void SetFields(const std::string& email, const std::string& message);

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void PressSend();
    /// What a press on Send with these fields says, when they are refused.
    static std::string RefusalText(const std::string& email, const std::string& message);
    void ShowHint(const std::string& text);
    void Validate();
    void SetSendEnabled(bool enabled);
    std::string Text(const char* field) const;

    Handle<IFeedbackListener> _listener;
    Engine::UiButton* _send = nullptr;
    Engine::UiButton* _cancel = nullptr;
    bool _sendEnabled = false;
};

} // namespace Quadrel::Core
