#pragma once

#include "Core/Remote/Web/BasicWebRequest.h"
#include "Core/Remote/Web/WebTypes.h"
#include "Core/Remote/Web/WebUrlBuilder.h"

#include <string>

namespace Quadrel::Core {

/// A POST whose parameters are a URL-encoded form.
class FormRequest : public BasicWebRequest
{
public:
    explicit FormRequest(std::string endPoint) :
        BasicWebRequest(HttpMethod::Post, ParameterEncoding::UrlEncode, std::move(endPoint))
    {}
};

} // namespace Quadrel::Core
