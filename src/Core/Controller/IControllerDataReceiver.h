#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Core {

/// Takes open data from the context's `Open` before the controller's preconditions are asked.
template <class TData> class IControllerDataReceiver : public virtual Object
{
public:
    virtual void SetControllerData(std::optional<TData> data) = 0;
};

/// Marks a concrete controller that takes open data of this type.
template <class TData> class IControllerDataContainer : public virtual Object
{};

} // namespace Quadrel::Core
