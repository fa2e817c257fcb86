/*
 * The address-entry section of linking, set up by Fill from the linking state, the address entered
 * so far, the user name and the reward. A failed code request is told to the view, against the
 * direction of the listener's calls.
 */
#pragma once

#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailStateSectionListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class ILinkingEnterEmailView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILinkingEnterEmailStateSectionListener> listener) = 0;
    virtual void Fill(LinkingEmailState state, const std::string& enteredEmail, const std::string& userName,
                      std::int64_t chipReward) = 0;
    virtual void OnRequestCodeToEmailFailed() = 0;
};

} // namespace Quadrel::Core
