#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Login/ILoginListener.h"
#include "Runtime/Handle.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The login screen: the sign-in buttons, and the progress bar that replaces them while a sign-in runs.
class ILoginView : public virtual IView
{
public:
    /// A signed-in player's name and bought chips; the login screen shows neither.
    virtual void SetElements(const std::string& username, std::int64_t boughtChips) = 0;
    virtual void SetListener(Handle<ILoginListener> listener) = 0;
    virtual void SetAppleButtonActive(bool active) = 0;
    virtual void SetFacebookButtonActive(bool active) = 0;
    virtual void SetEmailButtonActive(bool active) = 0;
    virtual void SetGuestButtonActive(bool active) = 0;
    /// A shown button that cannot be pressed is drawn dimmed.
    virtual void SetGuestButtonInteractable(bool interactable) = 0;
    /// Shows the buttons, or the progress bar in their place.
    virtual void SetButtonsVisibility(bool visible) = 0;
    /// Stops the bar, empties it and shows the buttons, the e-mail button hidden.
    virtual void ResetProgress() = 0;
    /// Empties the bar and shows it in the buttons' place.
    virtual void StartProgress() = 0;
    /// `percentage` from 0 to 100; animated, the bar fills towards it at a steady pace.
    virtual void UpdateProgress(int percentage, bool animated) = 0;
    /// Stops the bar and hides it.
    virtual void StopProgress() = 0;
    /// Fills the bar to the end; completes when it is full.
    virtual Task<> CompleteLoginProgress() = 0;
};

} // namespace Quadrel::Core
