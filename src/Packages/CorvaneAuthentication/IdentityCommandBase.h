#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowContext.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Runtime/Exception.h"

namespace Corvane::Authentication::Command {

/// One identity operation run once against a flow context. `Execute` checks that the context is live and turns a
/// cancellation or an unexpected exception of the body into an error of the command's category.
template <class T> class IdentityCommandBase : public Object
{
public:
    CommandTask<T> Execute(std::shared_ptr<AuthenticationFlowContext> context)
    {
        _context = std::move(context);
        if (!CheckStandardPreconditions())
            co_return CommandResult<T>::Error(PreconditionError());
        try {
            co_return co_await OnExecute();
        } catch (const CanceledException&) {
            co_return CommandResult<T>::Error(CanceledOperationError(), "Operation Canceled", nullptr,
                                              std::current_exception());
        } catch (...) {
            co_return CommandResult<T>::Error(ExceptionError(), "Unexpected Exception", nullptr,
                                              std::current_exception());
        }
    }

protected:
    virtual IdentityErrorCategory ErrorCategory() const = 0;
    virtual CommandTask<T> OnExecute() = 0;

    bool CheckStandardPreconditions() const
    {
        Core::MultiPreconditions checks;
        checks.NotNull(_context, "context");
        if (_context)
            checks.False(_context->IsDisposed(), "IsDisposed");
        return checks.IsSuccessful();
    }
    IdentityErrorInfo PreconditionError() const { return {IdentityError::Preconditions, ErrorCategory()}; }
    IdentityErrorInfo CanceledOperationError() const { return {IdentityError::Canceled, ErrorCategory()}; }
    IdentityErrorInfo ExceptionError() const { return {IdentityError::Unknown, ErrorCategory()}; }

    /// The context of the run; throws before `Execute`.
    AuthenticationFlowContext& Context() const
    {
        if (!_context)
            throw InvalidOperationException("The command is not running");
        return *_context;
    }
    /// For what outlives the run (a prompt that the app may keep): the context without keeping it alive.
    std::weak_ptr<AuthenticationFlowContext> WeakContext() const { return _context; }
    AuthenticationFlowTrackingBase& Tracking() const { return *Context().Tracking(); }
    Services::IdentityServiceBase& IdentityService() const { return *Context().IdentityService(); }
    const AuthenticationFlowSettings& Settings() const { return *Context().Settings(); }

private:
    std::shared_ptr<AuthenticationFlowContext> _context;
};

} // namespace Corvane::Authentication::Command
