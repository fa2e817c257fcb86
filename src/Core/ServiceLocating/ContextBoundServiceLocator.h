#pragma once

#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/ServiceLocating/ServiceEntry.h"
#include "Runtime/Handle.h"

namespace Pellacor::ServiceLocating {

/// A view of one context of the master locator. It holds no registrations of its own, and only a weak link to the
/// master, which owns the services that keep this locator: once the master is gone every lookup yields null.
template <class TContext> class ContextBoundServiceLocator final : public IServiceLocator
{
public:
    ContextBoundServiceLocator(TContext context, Handle<IServiceLocatorOf<TContext>> serviceLocator) :
        _context(context), _serviceLocator(std::move(serviceLocator))
    {}

    TContext Context() const { return _context; }

    bool AddEntry(std::type_index type, ServiceEntry entry) override
    {
        const auto master = _serviceLocator.Lock();
        return master && master->AddEntry(_context, type, std::move(entry));
    }

    const ServiceEntry* FindEntry(std::type_index type) const override
    {
        const auto master = _serviceLocator.Lock();
        return master ? master->FindEntry(_context, type) : nullptr;
    }

    void Dispose() override
    {
        if (const auto master = _serviceLocator.Lock())
            master->DisposeContext(_context);
    }

private:
    TContext _context;
    Handle<IServiceLocatorOf<TContext>> _serviceLocator;
};

} // namespace Pellacor::ServiceLocating
