#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <string>

namespace Quadrel::Core {

/// Collects the gift of a link. The link's token is a credential of the gift: the request stays out of the log.
class CheckGiftByLinkRequest final : public FormRequest
{
public:
    /// "hash" is the digest of the salt, the uid and the event id.
    CheckGiftByLinkRequest(const std::string& uid, const std::string& eventId, const std::string& token,
                           const std::string& salt);
    bool ShouldLogRequest() const override { return false; }
};

} // namespace Quadrel::Core
