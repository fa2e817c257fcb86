/*
 * The consent section of an e-mail popup. Fill hands over the claimed flag, the chip reward and
 * the toggle's starting state; the outcome comes back as isAccepted on the listener.
 */
#pragma once

#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentStateSectionListener.h"
#include "Runtime/Handle.h"
#include "Runtime/Task.h"

#include <cstdint>

namespace Quadrel::Core {

class ILinkingEmailConsentView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILinkingEmailConsentStateSectionListener> listener) = 0;
    virtual void Fill(bool rewardClaimed, std::int64_t chipReward, bool isTogglePreChecked) = 0;
};

} // namespace Quadrel::Core
