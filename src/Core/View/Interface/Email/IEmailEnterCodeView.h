#pragma once

#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

class IEmailEnterCodeView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<IEmailEnterCodeListener> listener) = 0;
    virtual void FillView(const std::string& email) = 0;
    virtual void OnEnteredCodeIsWrong() = 0;
    /// A resend that the code service refused: the request text comes back and the button may be pressed again.
    virtual void OnResendCodeFailed() = 0;
};

} // namespace Quadrel::Core
