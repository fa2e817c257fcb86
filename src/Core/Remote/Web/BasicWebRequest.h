#pragma once

#include "Core/Remote/Web/WebRequest.h"
#include "Core/Remote/Web/WebTypes.h"

#include <string>

namespace Quadrel::Core {

/// A request whose method, encoding and path are fixed when it is made; subclasses add their parameters.
class BasicWebRequest : public WebRequest
{
public:
    BasicWebRequest(HttpMethod method, ParameterEncoding encoding, std::string endPoint) :
        _method(method), _encoding(encoding), _endPoint(std::move(endPoint))
    {}

    HttpMethod Method() const override { return _method; }
    ParameterEncoding Encoding() const override { return _encoding; }
    std::string EndPoint() const override { return _endPoint; }

private:
    HttpMethod _method;
    ParameterEncoding _encoding;
    std::string _endPoint;
};

} // namespace Quadrel::Core
