#pragma once

#include "Core/View/Interface/IView.h"

#include <string>

namespace Quadrel::Core {

class IFeedbackListener : public virtual Object
{
public:
    virtual void OnPopupCloseButtonPressed() = 0;
    virtual void OnSendFeedbackPressed() = 0;
    /// Whether the two fields may be sent; a valid pair is kept for the send.
    virtual bool ValidateMailAndMessage(const std::string& email, const std::string& message) = 0;
};

/// The feedback popup: a reply address, a message and the send button, enabled while the two are valid.
class IFeedbackView : public virtual IView
{
public:
    virtual void SetListener(Handle<IFeedbackListener> listener) = 0;
    /// Empties both fields; a known address of the player is filled in and cannot be edited.
    virtual void SetContent(const std::string& userMail) = 0;
};

} // namespace Quadrel::Core
