/*
 * Builds the form that collects a link's gift and adds a salted MD5 hash to it.
 */
#include "Core/Remote/Web/Social/CheckGiftByLinkRequest.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

CheckGiftByLinkRequest::CheckGiftByLinkRequest(const std::string& uid, const std::string& eventId,
                                               const std::string& token, const std::string& salt) :
    FormRequest("/gift/by_link/collect")
{
    AddParameter("uid", uid);
    AddParameter("token", token);
    AddParameter("eventId", eventId);
    // The order counts: salt "s", uid "12" and event "7" hash the text "s127".
    AddParameter("hash", Util::Md5(salt + uid + eventId));
}

} // namespace Quadrel::Core
