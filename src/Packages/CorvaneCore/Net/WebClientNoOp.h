#pragma once

#include "Packages/CorvaneCore/Net/StoredWebClient.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"

namespace Corvane::Core {

/// The placeholder client: every request it makes fails at once with `NoInternet`, not retryable. Its hold flag is
/// kept and not applied.
class WebClientNoOp final : public StoredWebClient
{
public:
    /// The parameters go into the body as they stand, without escaping.
    std::shared_ptr<WebRequestBase> CreateRequest(std::string url, std::optional<WebHeaders> parameters) override;
    std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, std::string url,
                                                  std::optional<std::string> payload) override;

    void Dispose() override {}
};

} // namespace Corvane::Core
