#pragma once

#include "Core/Remote/Web/Email/EmailQueryRequest.h"

#include <string>

namespace Quadrel::Core {

class LinkingEmailCheckRequest final : public EmailQueryRequest
{
public:
    explicit LinkingEmailCheckRequest(std::string email) :
        EmailQueryRequest("link_email/check", "email", std::move(email))
    {}
};

} // namespace Quadrel::Core
