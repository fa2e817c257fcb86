#pragma once

#include "Runtime/Task.h"

#include <string>

namespace Quadrel::Core {

class ILoginEnterEmailStateSectionListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    /// Whether the web API accepts the address for signing in.
    virtual Task<bool> ValidateEmail(std::string email) = 0;
    virtual void OnLoginButtonPressed(const std::string& email) = 0;
};

} // namespace Quadrel::Core
