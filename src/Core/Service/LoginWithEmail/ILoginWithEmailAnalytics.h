#pragma once

#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

class ILoginWithEmailAnalytics : public virtual Object
{
public:
    virtual void TriggerInternalClickEvent(const std::string& email) = 0;
    virtual void TriggerInternalVerifyEvent(const std::string& email, bool verifyResult) = 0;
    virtual void TriggerLegalEnterEmailEvent(const std::string& classString, const std::string& family) = 0;
    virtual void TriggerLegalVerificationEvent(const std::string& classString, const std::string& family) = 0;
};

} // namespace Quadrel::Core
