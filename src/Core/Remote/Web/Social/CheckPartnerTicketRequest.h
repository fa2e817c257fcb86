#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// Redeems a partner code at the partner's path. The code is a credential: the request stays out of the log.
class CheckPartnerTicketRequest final : public FormRequest
{
public:
    explicit CheckPartnerTicketRequest(std::string targetUrl) : FormRequest(std::move(targetUrl)) {}
    bool ShouldLogRequest() const override { return false; }

    /// Adds the code with its digest over the user id, the time and the partner salt; the time is not sent.
    void SetTicket(const std::string& clientOs, std::int32_t buildNumber, const std::string& code,
                   const std::string& userId, std::int64_t unixSeconds, const std::string& salt);
    /// The same code from a link: the time goes along, with the version of the link's request.
    void SetDeepLinkTicket(const std::string& clientOs, std::int32_t buildNumber, const std::string& code,
                           const std::string& userId, std::int64_t unixSeconds, const std::string& salt);
};

} // namespace Quadrel::Core
