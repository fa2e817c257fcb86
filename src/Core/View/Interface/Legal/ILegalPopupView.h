#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Legal/ILegalListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The terms of service and privacy policy popup: a title, a message with the two documents' links and an accept
/// button, or the panel of the parent company's privacy notice.
class ILegalPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<ILegalListener> listener) = 0;
    /// Both are markup of the game's own texts.
    virtual void SetMessage(const std::string& title, const std::string& message) = 0;
    /// Fills the message shown: `ppLink` in place of {0} and `tosLink` in place of {1}.
    virtual void SetTosAndPpLinks(const std::string& tosLink, const std::string& ppLink) = 0;
    virtual void ActivateKestalPp() = 0;
    /// Closing is offered only where nothing waits for an acceptance.
    virtual void SetCloseButtonActive(bool active) = 0;
};

} // namespace Quadrel::Core
