#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/PopupButtonType.h"

#include <string>

// The views that the presentation framework itself drives, and the listeners they report to.

namespace Quadrel::Core {

/// The app-wide loading overlay. Never released once made.
class ILoadingView : public virtual IView
{
public:
    virtual bool IsActive() const = 0;
};

class ITransitionListener : public virtual Object
{
public:
    virtual void OnOpenAnimationEnded() = 0;
    virtual void OnCloseAnimationEnded() = 0;
};

/// The screen-transition curtain: `Show` plays the covering animation, `Hide` the uncovering one; the ends are
/// reported to the listener, also when a trigger is repeated. Never released once made.
class ITransitionView : public virtual IView
{
public:
    virtual void SetListener(Handle<ITransitionListener> listener) = 0;
};

class IBasicPopupListener : public virtual Object
{
public:
    virtual void OnLeftButtonPressed() = 0;
    virtual void OnRightButtonPressed() = 0;
};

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
};

class IServerUpdateListener : public virtual Object
{
public:
    virtual void OnServerReconnect() = 0;
};

/// The full-screen server-update notice: a bar that fills over `seconds` of game time, then calls the listener and
/// starts over.
class IServerUpdateView : public virtual IView
{
public:
    virtual void Initialize(Handle<IServerUpdateListener> listener, int seconds) = 0;
};

} // namespace Quadrel::Core
