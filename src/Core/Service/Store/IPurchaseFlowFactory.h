#pragma once

#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Store/StoreServices.h"

#include <memory>

namespace Quadrel::Core {

/// Makes the queued purchase of the selected product for the screen that sells it.
class IPurchaseFlowFactory : public virtual Object
{
public:
    /// Null once the services it is made from are gone.
    virtual std::shared_ptr<PurchaseFlowEvent> Create(PurchaseLocation location) = 0;
};

} // namespace Quadrel::Core
