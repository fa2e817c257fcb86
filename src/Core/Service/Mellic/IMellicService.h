#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Quadrel::Core {

enum class RequestPurpose { LinkingEmail = 0, Login = 1 };
QUADREL_ENUM(RequestPurpose, LinkingEmail, Login)

/// The maker's one-time e-mail code service: mails a code to an address and trades a typed code for a token that
/// proves the address. Tasks never fail: every outcome is a result.
class IMellicService : public virtual Object
{
public:
    /// (true, -1) on success; (false, -999) for a transport failure or an empty reply; (false, status) for a refusal;
    /// (false, 999) for an unreadable reply.
    virtual Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string email, RequestPurpose purpose) = 0;
    /// (true, token), or (false, "") whatever the cause.
    virtual Task<std::pair<bool, std::string>> GetToken(std::string code, std::string email,
                                                        RequestPurpose purpose) = 0;
};

} // namespace Quadrel::Core
