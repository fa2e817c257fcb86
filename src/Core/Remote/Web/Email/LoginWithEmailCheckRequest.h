#pragma once

#include "Core/Remote/Web/Email/EmailQueryRequest.h"

#include <string>

namespace Quadrel::Core {

class LoginWithEmailCheckRequest final : public EmailQueryRequest
{
public:
    explicit LoginWithEmailCheckRequest(std::string email) :
        EmailQueryRequest("link_email/check/login", "email", std::move(email))
    {}
};

} // namespace Quadrel::Core
