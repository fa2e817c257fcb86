#pragma once

#include "Runtime/Event.h"

namespace Corvane::Core {

template <class TProperty> class PropertyUpdatedNotifier;

template <class TProperty> struct PropertyUpdatedEventArgs
{
    const PropertyUpdatedNotifier<TProperty>& Sender;
    TProperty Property;
};

/// Field setters that tell listeners which property changed, and only when its value did.
template <class TProperty> class PropertyUpdatedNotifier
{
public:
    /// Stores `value` and raises `PropertyUpdated` unless it equals `current`; answers whether it did.
    template <class TValue> bool TryNotifyPropertyUpdated(TValue& current, const TValue& value, TProperty property)
    {
        if (current == value)
            return false;
        current = value;
        NotifyPropertyUpdated(property);
        return true;
    }

    void NotifyPropertyUpdated(TProperty property)
    {
        if (PropertyUpdated.HasListeners())
            PropertyUpdated.Raise(PropertyUpdatedEventArgs<TProperty>{*this, property});
    }

    Event<const PropertyUpdatedEventArgs<TProperty>&> PropertyUpdated;
};

} // namespace Corvane::Core
