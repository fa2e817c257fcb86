#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Notification/INotificationConsentPopupListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The request to allow notifications: a title with the player's name, why it is worth it, allow and close.
class INotificationConsentView : public virtual IView
{
public:
    virtual void SetListener(Handle<INotificationConsentPopupListener> listener) = 0;
    virtual void SetData(const std::string& userName) = 0;
};

} // namespace Quadrel::Core
