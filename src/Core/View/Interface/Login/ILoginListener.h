#pragma once

#include "Core/Model/LoginType.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the player does on the login screen.
class ILoginListener : public virtual Object
{
public:
    virtual void OnAnyLoginButtonPressed(LoginType type) = 0;
    virtual void OnFeedbackButtonPressed() = 0;
};

} // namespace Quadrel::Core
