#pragma once

#include "Packages/CorvaneCore/Net/WebClientBase.h"

namespace Corvane::Core {

/// A client whose rewrite hook and hold flag are plain stored values.
class StoredWebClient : public WebClientBase
{
public:
    const RewriteHook& GetRewriteHook() const override { return _rewriteHook; }
    void SetRewriteHook(RewriteHook hook) override { _rewriteHook = std::move(hook); }
    bool HoldCompletion() const override { return _holdCompletion; }
    void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }

private:
    RewriteHook _rewriteHook;
    bool _holdCompletion = false;
};

} // namespace Corvane::Core
