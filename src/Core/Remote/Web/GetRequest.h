#pragma once

#include "Core/Remote/Web/BasicWebRequest.h"
#include "Core/Remote/Web/WebTypes.h"
#include "Core/Remote/Web/WebUrlBuilder.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// A GET whose parameters travel in the query.
class GetRequest : public BasicWebRequest
{
public:
    explicit GetRequest(std::string endPoint) :
        BasicWebRequest(HttpMethod::Get, ParameterEncoding::UrlEncode, std::move(endPoint))
    {}
};

} // namespace Quadrel::Core
