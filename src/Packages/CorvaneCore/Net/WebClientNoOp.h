#pragma once

#include "Packages/CorvaneCore/Net/WebClient.h"

namespace Corvane::Core {

/// The placeholder client: every request it makes fails at once with `NoInternet`, not retryable.
class WebClientNoOp final : public WebClientBase
{
public:
    const RewriteHook& GetRewriteHook() const override { return _rewriteHook; }
    void SetRewriteHook(RewriteHook hook) override { _rewriteHook = std::move(hook); }
    /// Kept, and not applied.
    bool HoldCompletion() const override { return _holdCompletion; }
    void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }

    /// The parameters go into the body as they stand, without escaping.
    std::shared_ptr<WebRequestBase> CreateRequest(std::string url, std::optional<WebHeaders> parameters) override;
    std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, std::string url,
                                                  std::optional<std::string> payload) override;

    void Dispose() override {}

private:
    RewriteHook _rewriteHook;
    bool _holdCompletion = false;
};

} // namespace Corvane::Core
