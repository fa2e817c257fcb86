#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/QueryParameters.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// The base of the operations that a link into the app starts; it keeps the link's query parameters.
class DeepLinkEvent : public QueueableEvent<>
{
public:
    using Parameters = QueryParameters;

    /// A link that is not an absolute URI, like one without a query, leaves the parameters absent.
    explicit DeepLinkEvent(const std::optional<std::string>& url);

    const std::optional<Parameters>& DeepLinkParams() const { return _deepLinkParams; }
    void SetDeepLinkParams(std::optional<Parameters> parameters) { _deepLinkParams = std::move(parameters); }

    /// Awaited once the deep-link popup has closed; subclasses replace it during `Execute`.
    Runtime::Task<> PostCloseTask = Runtime::Task<>::Completed();

private:
    std::optional<Parameters> _deepLinkParams;
};

} // namespace Quadrel::Core
