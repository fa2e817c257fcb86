#pragma once

#include "Core/View/Interface/IView.h"

#include <string>

namespace Quadrel::Core {

class IVppaListener : public virtual Object
{
public:
    virtual void OnAcceptButtonPressed() = 0;
};

/// The video-privacy consent: a title, the terms and one accept button; it cannot be closed otherwise.
class IVppaPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVppaListener> listener) = 0;
    virtual void SetMessage(const std::string& title, const std::string& message, const std::string& acceptText) = 0;
};

/// The notice of a suspended account, with the player's maker id; nothing can be done from it.
class ISuspendedPopupView : public virtual IView
{
public:
    virtual void Fill(const std::string& vyid) = 0;
};

class IDeleteRequestPopupListener : public virtual Object
{
public:
    virtual void OnControlButtonClicked() = 0;
};

/// The notice of an account whose deletion is under way, with the button to the deletion page.
class IDeleteRequestPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<IDeleteRequestPopupListener> listener) = 0;
};

class IGdprPopupListener : public virtual Object
{
public:
    virtual void OnCloseButtonClicked() = 0;
};

/// The player's id and privacy PIN, to quote to the privacy service.
class IGdprPopupView : public virtual IView
{
public:
    virtual void Fill(const std::string& vyid, const std::string& pin) = 0;
    virtual void SetListener(Handle<IGdprPopupListener> listener) = 0;
};

} // namespace Quadrel::Core
