#pragma once

#include "Core/Remote/Web/FormRequest.h"
#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

/// Registers the proven address with the e-mail token, a credential: the request stays out of the log.
class LinkingEmailValidateTokenRequest final : public FormRequest
{
public:
    explicit LinkingEmailValidateTokenRequest(std::string emailToken) : FormRequest("link_email/register")
    {
        AddParameter("email_token", std::move(emailToken));
    }
    bool ShouldLogRequest() const override { return false; }
};

} // namespace Quadrel::Core
