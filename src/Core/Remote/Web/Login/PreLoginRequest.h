#pragma once

#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

/// The check before signing in: update announcements, the social network's state and the client's address.
class PreLoginRequest final : public WebRequest
{
public:
    PreLoginRequest(std::string version, std::string platform);

    HttpMethod Method() const override { return HttpMethod::Get; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return "pre_login"; }
};

} // namespace Quadrel::Core
