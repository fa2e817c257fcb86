/*
 * Carries the player's answer to the notification request, allow or close, from the view.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class INotificationConsentPopupListener : public virtual Object
{
public:
    virtual void OnApproveButtonPressed() = 0;
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
