#include "Packages/CorvaneCore/Text/CryptoUtil.h"

#include "Platform/Crypto/Crypto.h"

namespace Corvane::Core {

std::string CryptoUtil::ComputeHMACSHA256Hash(std::string_view key, std::string_view data)
{
    return Platform::HmacSha256(key, data);
}

std::string CryptoUtil::ComputeSHA1Hash(std::string_view data)
{
    return Platform::Sha1(data);
}

} // namespace Corvane::Core
