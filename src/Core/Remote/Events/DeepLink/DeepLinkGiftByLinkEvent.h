#pragma once

#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class UserModel;
class IWebService;
class IBasicPopupManager;
class ICurrencyAnimationService;
struct CheckGiftByLinkResponse;

/// Collects a free-chip gift handed out through a shared link, and tells the player the outcome in a popup. Its close
/// task ends when the popup's button is pressed (after the fly-in of a won gift), or at once on failure.
class DeepLinkGiftByLinkEvent final : public DeepLinkEvent
{
public:
    static constexpr const char* DeepLinkParamKeyEventId = "eventId";
    static constexpr const char* DeepLinkParamKeyToken = "token";

    struct Services
    {
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<IBasicPopupManager> Popups;
        std::shared_ptr<ICurrencyAnimationService> CurrencyAnimation;
        /// Hashed with the user and event ids; shared with the server.
        std::string GiftLinkSalt;
    };

    DeepLinkGiftByLinkEvent(const std::string& url, Services services);
    void Execute() override;

private:
    void OnDeeplinkFailed(const Error& error);
    void OnDeeplinkSuccess(const CheckGiftByLinkResponse& reply);

    Services _services;
    TaskCompletionSource<bool> _closed;
};

} // namespace Quadrel::Core
