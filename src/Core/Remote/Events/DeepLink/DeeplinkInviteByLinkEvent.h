#pragma once

#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IWebService;

/// Tells the web API who invited the player. A link without an inviter only logs and succeeds.
class DeeplinkInviteByLinkEvent final : public DeepLinkEvent
{
public:
    static constexpr const char* DeepLinkParamKeyReferrerId = "deep_link_sub1";

    DeeplinkInviteByLinkEvent(const std::string& url, std::shared_ptr<IWebService> web);
    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    std::string _referrerId;
    TaskCompletionSource<bool> _closed;
};

} // namespace Quadrel::Core
