#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the player does on the terms and privacy popup.
class ILegalListener : public virtual Object
{
public:
    virtual void OnAcceptButtonPressed() = 0;
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnLinkButtonClicked() = 0;
};

} // namespace Quadrel::Core
