#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// Sign in with Apple, which this platform does not offer.
class IAppleLoginService : public virtual Object
{
public:
    virtual std::string GetIdToken() const = 0;
    virtual void Login(std::function<void()> onSuccess, std::function<void(ErrorPtr)> onFailure) = 0;
    virtual void Logout() = 0;
};

} // namespace Quadrel::Core
