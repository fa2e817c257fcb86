#pragma once

#include "Runtime/Exception.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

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

QUADREL_EXCEPTION(CyclicServiceLocatorContextHierarchyException, Exception);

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

/// The locator that knows every context. Contexts form a tree whose root is the zero value of `TContext`.
template <class TContext>
    requires std::is_enum_v<TContext>
class IServiceLocatorOf : public virtual Object
{
public:
    virtual bool AddEntry(TContext context, std::type_index type, ServiceEntry entry) = 0;
    virtual const ServiceEntry* FindEntry(TContext context, std::type_index type) const = 0;
    /// Every non-null registration of the context itself, in registration order.
    virtual std::vector<std::shared_ptr<Object>> Instances(TContext context) = 0;

    /// Disposes the context's child contexts, then its disposable registrations, and forgets it.
    virtual void DisposeContext(TContext context) = 0;
    /// Throws `CyclicServiceLocatorContextHierarchyException` when `parent` lies below `context`.
    virtual void SetContextParent(TContext context, TContext parent) = 0;

    template <class T> bool Add(TContext context, std::shared_ptr<T> instance)
    {
        return AddEntry(context, typeid(T), ServiceEntry::Of(std::move(instance)));
    }

    template <class T> std::shared_ptr<T> Get(TContext context) const
    {
        const ServiceEntry* entry = FindEntry(context, typeid(T));
        return entry ? std::static_pointer_cast<T>(entry->Instance) : nullptr;
    }

    /// Every registration of `context` alone whose instance is a `T`, whatever type it was registered under.
    template <class T> std::vector<std::shared_ptr<T>> GetAll(TContext context)
    {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<Object>& instance : Instances(context))
            if (auto typed = std::dynamic_pointer_cast<T>(instance))
                found.push_back(std::move(typed));
        return found;
    }

    template <class TInterface, std::derived_from<TInterface> TClass> std::shared_ptr<TInterface> Get(TContext context)
    {
        if (auto found = Get<TInterface>(context))
            return found;
        std::shared_ptr<TInterface> made = New<TClass>();
        Add<TInterface>(context, made);
        return made;
    }
};

} // namespace Pellacor::ServiceLocating
