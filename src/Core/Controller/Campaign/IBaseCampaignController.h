#pragma once

#include "Core/Controller/DisposableBaseController.h"

namespace Quadrel::Core {

class IBaseCampaignController : public virtual Object
{
public:
    /// The popup's own test, asked on top of its campaign's rule.
    virtual bool CanShow() = 0;
};

} // namespace Quadrel::Core
