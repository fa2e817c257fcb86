#pragma once

#include "Runtime/Object.h"

#include <concepts>
#include <memory>

namespace Pellacor::ServiceLocating {

/// One registration: the instance as the type it was registered under, and as an `Object` when it is one, for the
/// "every instance that is a T" lookups and for disposal. Both are null when null was registered.
struct ServiceEntry
{
    std::shared_ptr<void> Instance;
    std::shared_ptr<Object> Base;

    template <class T> static ServiceEntry Of(std::shared_ptr<T> instance)
    {
        ServiceEntry entry;
        if constexpr (std::derived_from<T, Object>)
            entry.Base = instance;
        entry.Instance = std::move(instance);
        return entry;
    }
};

} // namespace Pellacor::ServiceLocating
