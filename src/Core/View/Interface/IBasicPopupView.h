#pragma once

#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/PopupButtonType.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// Which of a message popup's buttons is its close.
enum class PopupCloseButton { None, Left, Right };

/// The generic message popup. Its message is drawn literally.
class IBasicPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<IBasicPopupListener> listener) = 0;
    virtual void SetMessage(const std::string& message) = 0;
    virtual void AddLeftButton(PopupButtonType type, const std::string& text) = 0;
    virtual void AddRightButton(PopupButtonType type, const std::string& text) = 0;
    virtual void RemoveLeftButton() = 0;
    virtual void RemoveRightButton() = 0;
    /// False makes the popup's background catch every touch.
    virtual void SetCanClickForeground(bool canClick) = 0;
    /// False makes the background fully transparent.
    virtual void SetCanShowBackground(bool canShow) = 0;
    /// The button that the back key presses, where a finger could press it; none until set.
    virtual void SetCloseButton(PopupCloseButton which) = 0;
};

} // namespace Quadrel::Core
