/*
 * Builds a query whose hash is the MD5 of uid, salt and time joined in that order; the salt itself
 * never becomes a parameter.
 */
#include "Core/Remote/Web/Store/PaymentInfoRequest.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

PaymentInfoRequest::PaymentInfoRequest(const std::string& uid, const std::string& salt, std::int64_t unixSeconds) :
    GetRequest("purchase_info")
{
    const std::string time = std::to_string(unixSeconds);
    AddParameter("time", time);
    AddParameter("uid", uid);
    AddParameter("hash", Util::Md5(uid + salt + time));
}

} // namespace Quadrel::Core
