#pragma once

#include <string>
#include <string_view>

namespace Corvane::Core {

/// Raw digests, as bytes in a string.
struct CryptoUtil
{
    static std::string ComputeHMACSHA256Hash(std::string_view key, std::string_view data);
    static std::string ComputeSHA1Hash(std::string_view data);
};

} // namespace Corvane::Core
