#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Core {

/// One section of an e-mail popup; the popup shows one at a time.
class IEmailSectionView : public virtual Object
{
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

} // namespace Quadrel::Core
