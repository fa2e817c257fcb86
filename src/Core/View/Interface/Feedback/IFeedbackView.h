#pragma once

#include "Core/View/Interface/Feedback/IFeedbackListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The feedback popup: a reply address, a message and the send button, enabled while the two are valid.
class IFeedbackView : public virtual IView
{
public:
    virtual void SetListener(Handle<IFeedbackListener> listener) = 0;
    /// Empties both fields; a known address of the player is filled in and cannot be edited.
    virtual void SetContent(const std::string& userMail) = 0;
};

} // namespace Quadrel::Core
