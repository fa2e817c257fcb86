#pragma once

#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>
#include <utility>

namespace Quadrel::Core {

/// What the code sections of the sign-in and the linking popup share: a press of submit or resend starts its
/// request, which runs to its end while the section lives, and a refused resend is shown as such.
class EmailCodeSection : public IEmailEnterCodeListener
{
public:
    void OnSubmitCodePressed(const std::string& code) final { Submit(code).Forget(); }
    void OnResendCodeButtonPressed() final { Resend().Forget(); }

protected:
    explicit EmailCodeSection(std::shared_ptr<IEmailEnterCodeView> view) : _view(std::move(view)) {}

    virtual Task<> Submit(std::string code) = 0;
    virtual Task<> Resend() = 0;

    /// A refused resend must not look sent: the player may ask again.
    void ResendAnswered(bool sent) const
    {
        if (!sent && _view)
            _view->OnResendCodeFailed();
    }

    std::shared_ptr<IEmailEnterCodeView> _view;
};

} // namespace Quadrel::Core
