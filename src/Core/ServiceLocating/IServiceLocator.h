#pragma once

#include "Core/ServiceLocating/ServiceEntry.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"

#include <concepts>
#include <memory>
#include <typeindex>

namespace Pellacor::ServiceLocating {

namespace Detail {

/// The typed operations that both faces of the locator offer over their erased primitives.
template <class Derived> class TypedLookups
{
public:
    /// Registers `instance` under `T`; the first registration of a type wins and a later one is dropped.
    template <class T> bool Add(std::shared_ptr<T> instance)
    {
        return Self().AddEntry(typeid(T), ServiceEntry::Of(std::move(instance)));
    }

    /// The instance registered under `T` here or in a parent context; null when there is none.
    template <class T> std::shared_ptr<T> Get() const
    {
        const ServiceEntry* entry = Self().FindEntry(typeid(T));
        return entry ? std::static_pointer_cast<T>(entry->Instance) : nullptr;
    }

    /// As `Get`, but registers and returns a new `TClass` when nothing is found.
    template <class TInterface, std::derived_from<TInterface> TClass> std::shared_ptr<TInterface> Get()
    {
        if (auto found = Get<TInterface>())
            return found;
        std::shared_ptr<TInterface> made = New<TClass>();
        Add<TInterface>(made);
        return made;
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Derived& Self() { return static_cast<Derived&>(*this); }
};

} // namespace Detail

/// The locator bound to one context: what services, contexts and controllers receive. Disposing it disposes the
/// services of its context.
class IServiceLocator : public IDisposable, public Detail::TypedLookups<IServiceLocator>
{
public:
    virtual bool AddEntry(std::type_index type, ServiceEntry entry) = 0;
    virtual const ServiceEntry* FindEntry(std::type_index type) const = 0;
};

} // namespace Pellacor::ServiceLocating
