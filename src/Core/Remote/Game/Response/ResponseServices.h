#pragma once

#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Exception.h"

#include <memory>
#include <string_view>

namespace Quadrel::Core {

QUADREL_EXCEPTION(MissingServiceException, InvalidOperationException);

using ServiceLocatorPtr = std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>;

/// The collaborator a handler cannot work without. Throws when it is not registered, so that the handler is not
/// made and the message goes no further than the log.
template <class T> std::shared_ptr<T> RequireService(const ServiceLocatorPtr& locator, std::string_view name)
{
    std::shared_ptr<T> service = locator ? locator->Get<T>() : nullptr;
    if (!service)
        throw MissingServiceException(std::string("A reply handler needs ") + std::string(name) + ".");
    return service;
}

/// A collaborator that a handler uses when it is there.
template <class T> std::shared_ptr<T> OptionalService(const ServiceLocatorPtr& locator)
{
    return locator ? locator->Get<T>() : nullptr;
}

} // namespace Quadrel::Core
