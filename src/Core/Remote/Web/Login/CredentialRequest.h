#pragma once

#include "Core/Remote/Web/WebRequest.h"

namespace Quadrel::Core {

/// A request whose parameters and reply both carry credentials, so that neither reaches the log.
class CredentialRequest : public WebRequest
{
public:
    HttpMethod Method() const override { return HttpMethod::Post; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    bool ShouldLogRequest() const override { return false; }
    bool ShouldLogResponse() const override { return false; }
};

} // namespace Quadrel::Core
