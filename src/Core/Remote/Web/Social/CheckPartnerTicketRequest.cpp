/*
 * Fills the form of a partner code in two variants, one of them for a code from a link. Both send
 * the code beside an MD5 digest, and neither adds the user id or the salt as a field. A request
 * takes one of the two, since they share parameter names.
 */
#include "Core/Remote/Web/Social/CheckPartnerTicketRequest.h"

#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

void CheckPartnerTicketRequest::SetTicket(const std::string& clientOs, std::int32_t buildNumber,
                                          const std::string& code, const std::string& userId, std::int64_t unixSeconds,
                                          const std::string& salt)
{
    AddParameter("client_os", clientOs);
    AddParameter("client_app_version", buildNumber);
    AddParameter("fizzo_ticket", code);
    // User id "12" at time 1000 with salt "s" hashes the text "121000s".
    AddParameter("hash", Util::Md5(userId + std::to_string(unixSeconds) + salt));
}

void CheckPartnerTicketRequest::SetDeepLinkTicket(const std::string& clientOs, std::int32_t buildNumber,
                                                  const std::string& code, const std::string& userId,
                                                  std::int64_t unixSeconds, const std::string& salt)
{
    constexpr int RequestVersion = 2;
    // One string serves both the hash and the "timestamp" parameter, so the two cannot disagree.
    const std::string time = std::to_string(unixSeconds);
    AddParameter("hash", Util::Md5(userId + time + salt));
    AddParameter("client_os", clientOs);
    AddParameter("client_app_version", buildNumber);
    AddParameter("timestamp", time);
    AddParameter("fizzo_ticket", code);
    AddParameter("request_version", RequestVersion);
}

} // namespace Quadrel::Core
