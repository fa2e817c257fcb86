#pragma once

#include "Core/Service/Login/IAppleLoginService.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// Nothing reaches it: the login screen offers no Apple button here.
class DummyAppleLoginService final : public IAppleLoginService
{
public:
    std::string GetIdToken() const override { return {}; }
    void Login(std::function<void()>, std::function<void(ErrorPtr)>) override;
    void Logout() override;
};

} // namespace Quadrel::Core
