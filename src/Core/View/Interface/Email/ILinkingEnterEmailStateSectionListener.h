/*
 * Reports what happens in the address-entry section of linking. ValidateEmail is the one call that
 * answers, through a task; it takes its own copy of the address, so the caller's string may change
 * meanwhile.
 */
#pragma once

#include "Runtime/Task.h"

#include <string>

namespace Quadrel::Core {

class ILinkingEnterEmailStateSectionListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    /// Whether the address is free for linking.
    virtual Task<bool> ValidateEmail(std::string email) = 0;
    virtual void OnSubmitButtonPressed(const std::string& email) = 0;
    virtual void OnEditButtonPressed(const std::string& email) = 0;
    virtual void OnPrivacyPolicyButtonPressed() = 0;
};

} // namespace Quadrel::Core
