#pragma once

#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Remote/Web/WebError.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Partner/LogPartnerAttempt.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
} // namespace Kvr::RemoteLogging

namespace Quadrel::Core {

class IWebService;
class UserModel;

/// Sends one typed code to its partner. Every attempt is reported to the remote log under the partner's channel;
/// a refusal fails with the localised reason of the server's error code.
class PartnerTicketEvent final : public QueueableEvent<>
{
public:
    struct Services
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<UserModel> User;
        /// May be absent: the attempts then go to the game's log only.
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
        /// The integrity salt of partner requests, shared with the web API.
        std::string Salt;
        std::function<std::string(std::string_view key)> Localize;
        /// The current Unix time in seconds; the system clock when absent.
        std::function<std::int64_t()> NowUnixSeconds;
    };

    PartnerTicketEvent(Services services, PartnerData partner, std::string code);

    void Execute() override;

private:
    void OnReply(const CheckPartnerTicketResponse& reply);
    void OnTransportFailure(const WebError& error);
    std::string Localized(std::string_view key) const;
    void RemoteLog(bool isError, std::string message, std::vector<std::pair<std::string, std::string>> values) const
    {
        LogPartnerAttempt(_s.RemoteLogger, isError, std::move(message), std::move(values));
    }

    Services _s;
    PartnerData _partner;
    std::string _code;
    std::string _channel;
};

} // namespace Quadrel::Core
