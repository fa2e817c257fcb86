#pragma once

#include "Core/Remote/Web/Social/SocialResponses.h"

#include <string>

namespace Quadrel::Core {

/// Which codes are worth sending: only their length is looked at.
struct PartnerValidation
{
    /// Fizzo codes are 8 or 10 characters long, Velmora codes at most 10.
    static bool IsValidPartnerCode(PartnerType partnerType, const std::string& code);
};

} // namespace Quadrel::Core
