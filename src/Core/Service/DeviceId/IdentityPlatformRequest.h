#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

/// The advertising-id calls of the web API, signed with the advertising-id salt over the advertising id.
class IdentityPlatformRequest : public FormRequest
{
public:
    IdentityPlatformRequest() : FormRequest("identity_platform/info") {}
    static std::string HashOf(const std::string& salt, const std::string& idfa);
};

} // namespace Quadrel::Core
