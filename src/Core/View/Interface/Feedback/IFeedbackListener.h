#pragma once

#include "Runtime/Object.h"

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

} // namespace Quadrel::Core
