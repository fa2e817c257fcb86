#pragma once

#include "Packages/CorvaneCore/Net/INovumWebRequestProxy.h"
#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/StoredWebClient.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {

/// The client on the engine's web requests, which every request of the kit and of the game's web API goes through.
class NovumWebClient final : public StoredWebClient
{
public:
    NovumWebClient(NetSettings settings, std::shared_ptr<ThreadDispatcherBase> threadDispatcher);

    /// Null for the host's HTTP client.
    NovumWebRequestProxyFactory CreateNovumWebRequestProxy;

    /// The parameters go into a URL-encoded form body, in their order.
    std::shared_ptr<WebRequestBase> CreateRequest(std::string url, std::optional<WebHeaders> parameters) override;
    std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, std::string url,
                                                  std::optional<std::string> payload) override;

    /// Requests already made are not touched.
    void Dispose() override;

private:
    NetSettings _settings;
    std::shared_ptr<ThreadDispatcherBase> _threadDispatcher;
    bool _disposed = false;
};

} // namespace Corvane::Core
