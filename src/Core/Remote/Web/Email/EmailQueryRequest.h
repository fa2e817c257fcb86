#pragma once

#include "Core/Remote/Web/WebRequest.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// A GET of the e-mail API with its parameters in the query.
class EmailQueryRequest : public WebRequest
{
public:
    EmailQueryRequest(std::string endPoint, std::string_view name, std::string value);

    HttpMethod Method() const override { return HttpMethod::Get; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return _endPoint; }

private:
    std::string _endPoint;
};

} // namespace Quadrel::Core
