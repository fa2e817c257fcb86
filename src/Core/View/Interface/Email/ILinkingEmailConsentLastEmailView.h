/*
 * A popup section that shows an e-mail address and a chip reward. Both arrive through Fill, the
 * button press leaves through the listener, and showing and hiding come from the section base.
 */
#pragma once

#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailStateSectionListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class ILinkingEmailConsentLastEmailView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener> listener) = 0;
    virtual void Fill(const std::string& email, std::int64_t chipReward) = 0;
};

} // namespace Quadrel::Core
