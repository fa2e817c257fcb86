#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// The enter-code section, shared by the sign-in and the linking popup: digit slots filled by a keypad, resend,
/// submit and close.
class IEmailEnterCodeListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnSubmitCodePressed(const std::string& code) = 0;
    virtual void OnResendCodeButtonPressed() = 0;
};

} // namespace Quadrel::Core
