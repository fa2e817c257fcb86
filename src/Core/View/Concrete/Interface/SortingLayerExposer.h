#pragma once

#include "Engine/Text/InputFieldFormatter.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Subscriptions.h"

#include <string>

namespace Quadrel::Core {

/// Puts its node into a sorting layer given by name, at an order, whenever it is enabled. An unknown name is the
/// default layer.
class SortingLayerExposer final : public Platform::Component
{
public:
    SortingLayerExposer(std::string sortingLayerName = "Default", int sortingOrder = 0) :
        SortingLayerName(std::move(sortingLayerName)), SortingOrder(sortingOrder)
    {}

    void Apply();

    std::string SortingLayerName;
    int SortingOrder;

protected:
    void OnEnable() override { Apply(); }
};

} // namespace Quadrel::Core
