#pragma once

#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

class IBasicPopupManager;
class ICurrencyAnimationService;
class IWebService;
class UserModel;
class WebError;

/// A code of the first partner that came in a link: redeemed at once, the reward flown in and the server's message
/// shown. Every failure shows the generic error. The close task ends when the user has closed the popup.
class DeepLinkFizzoEvent final : public DeepLinkEvent
{
public:
    static constexpr std::string_view DeepLinkParamKeyCode = "code";

    struct Services
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IPartnerService> Partners;
        /// May be absent: the attempts are then logged only here.
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
        std::shared_ptr<IBasicPopupManager> Popups;
        std::shared_ptr<ICurrencyAnimationService> CurrencyAnimation;
        std::string PartnerSalt;
        std::function<std::int64_t()> NowUnixSeconds;
    };

    DeepLinkFizzoEvent(Services services, const std::optional<std::string>& url);

    void Execute() override;

private:
    void OnRedeemed(const CheckPartnerTicketResponse& reply);
    void Fail(const WebError& error);
    void ShowPopup(const std::string& message, bool closeResult) const;
    void RemoteLog(bool isError, std::string message, std::vector<std::pair<std::string, std::string>> values) const;

    Services _s;
    std::optional<PartnerData> _partner;
    std::optional<TaskCompletionSource<bool>> _closed;
};

} // namespace Quadrel::Core
