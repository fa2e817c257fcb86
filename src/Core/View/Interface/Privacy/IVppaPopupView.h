#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Privacy/IVppaListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The video-privacy consent: a title, the terms and one accept button; it cannot be closed otherwise.
class IVppaPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVppaListener> listener) = 0;
    virtual void SetMessage(const std::string& title, const std::string& message, const std::string& acceptText) = 0;
};

} // namespace Quadrel::Core
