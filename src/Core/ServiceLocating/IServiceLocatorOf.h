#pragma once

#include "Core/ServiceLocating/ServiceEntry.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Pellacor::ServiceLocating {

QUADREL_EXCEPTION(CyclicServiceLocatorContextHierarchyException, Exception);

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
