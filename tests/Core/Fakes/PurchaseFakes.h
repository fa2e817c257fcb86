#pragma once

#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/IEventExecutor.h"

#include <memory>
#include <vector>

namespace Quadrel::Core::Testing {

/// Keeps what is queued; the test ends each flow as its steps would.
class HeldExecutor final : public IEventExecutor
{
public:
    void Enqueue(QueueableEventPtr event) override { Queued.push_back(std::move(event)); }
    void Clear() override { Queued.clear(); }
    std::vector<QueueableEventPtr> Queued;
};

/// Purchase flows that run nothing by themselves, with the places they were made for.
class UnrunFlows final : public IPurchaseFlowFactory
{
public:
    std::shared_ptr<PurchaseFlowEvent> Create(PurchaseLocation location) override
    {
        Locations.push_back(location);
        return New<PurchaseFlowEvent>(StoreServices{.Products = Products}, location);
    }
    std::shared_ptr<ProductsData> Products;
    std::vector<PurchaseLocation> Locations;
};

} // namespace Quadrel::Core::Testing
