#pragma once

#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/ServiceLocating/ServiceEntry.h"
#include "Runtime/IDisposable.h"
#include "Runtime/OrderedMap.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Pellacor::ServiceLocating {

/// The master locator: one table of registrations per context, in registration order, and the parent links between
/// contexts. Main thread only.
template <class TContext> class DictionaryServiceLocator final : public IServiceLocatorOf<TContext>
{
public:
    using Table = OrderedMap<std::type_index, ServiceEntry>;

    bool AddEntry(TContext context, std::type_index type, ServiceEntry entry) override
    {
        return _contexts[context].TryAdd(type, std::move(entry));
    }

    const ServiceEntry* FindEntry(TContext context, std::type_index type) const override
    {
        for (;;) {
            if (const Table* table = _contexts.Find(context))
                if (const ServiceEntry* entry = table->Find(type))
                    return entry;
            const TContext parent = GetParent(context);
            if (parent == context)
                return nullptr;
            context = parent;
        }
    }

    std::vector<std::shared_ptr<Object>> Instances(TContext context) override
    {
        std::vector<std::shared_ptr<Object>> instances;
        for (const auto& [type, entry] : _contexts[context])
            if (entry.Base)
                instances.push_back(entry.Base);
        return instances;
    }

    void DisposeContext(TContext context) override
    {
        DisposeChildContexts(context);
        // A service's Dispose may register in this very context again, also after a disposal of it that the first
        // one set off has removed its table (a sign-in that the end finishes switches to the same screen anew): what
        // a round registers goes in the next one, and the table goes once a round finds nothing new.
        std::vector<std::pair<std::type_index, std::shared_ptr<Object>>> disposed;
        for (int round = 0; round < MaxDisposalRounds; ++round) {
            const Table* table = _contexts.Find(context);
            if (!table)
                break;
            // A service's Dispose may register or look up in this very context, so the walk goes over a copy.
            const Table snapshot = *table;
            bool found = false;
            for (const auto& [type, entry] : snapshot) {
                if (!entry.Base || std::ranges::find(disposed, std::pair(type, entry.Base)) != disposed.end())
                    continue;
                found = true;
                disposed.emplace_back(type, entry.Base);
                if (const auto disposable = std::dynamic_pointer_cast<IDisposable>(entry.Base))
                    disposable->Dispose();
            }
            if (!found)
                break;
        }
        _contexts.Remove(context);
        // A service's Dispose may also begin another child context: a sign-in that its end finishes switches the
        // screen, and the new screen registers its services. They go too, or they would keep each other alive.
        DisposeChildContexts(context);
    }

    void SetContextParent(TContext context, TContext parent) override
    {
        if (IsChildOf(parent, context))
            throw CyclicServiceLocatorContextHierarchyException("Can't set the parent to a child.");
        _parents.Set(context, parent);
    }

    TContext GetParent(TContext context) const { return _parents.ValueOr(context, TContext{}); }

    /// Disposing contexts may begin others or register in themselves again; this many rounds of that are followed,
    /// and what the last one begins stays.
    static constexpr int MaxDisposalRounds = 8;

    void DisposeChildContexts(TContext context)
    {
        for (int round = 0; round < MaxDisposalRounds; ++round) {
            const std::vector<TContext> children = GetChildContexts(context);
            if (children.empty())
                return;
            for (const TContext child : children)
                DisposeContext(child);
        }
    }

    /// A snapshot, so that the caller may dispose what it lists. Only contexts that have a table are found.
    std::vector<TContext> GetChildContexts(TContext context) const
    {
        std::vector<TContext> children;
        for (const auto& [candidate, table] : _contexts)
            if (candidate != context && GetParent(candidate) == context)
                children.push_back(candidate);
        return children;
    }

    bool IsChildOf(TContext possibleChild, TContext possibleParent) const
    {
        while (possibleChild != possibleParent) {
            const TContext parent = GetParent(possibleChild);
            if (parent == possibleChild)
                return false;
            if (parent == possibleParent)
                return true;
            possibleChild = parent;
        }
        return false;
    }

private:
    OrderedMap<TContext, Table> _contexts;
    OrderedMap<TContext, TContext> _parents;
};

} // namespace Pellacor::ServiceLocating
