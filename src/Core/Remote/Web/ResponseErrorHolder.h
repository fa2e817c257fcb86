#pragma once

#include "Core/Remote/Web/WebResponse.h"
#include "Core/Utils/Events/Error.h"

#include <optional>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// The object under "error" in the replies that report a structured failure.
struct ResponseError
{
    int ErrorCode = 0;
    std::string Message;
    std::string TraceId;

    void MapJson(Platform::JsonFields& json);
};

/// A reply whose error is the nested "error" object: success means no such object.
class ResponseErrorHolder : public WebResponse
{
public:
    std::optional<ResponseError> Error;

    bool Success() const override { return !Error.has_value(); }
    std::optional<std::string> ErrorMessage() const override { return Error ? Error->Message : std::string(); }
    int ErrorCode() const override { return Error ? Error->ErrorCode : 0; }
    std::string TraceId() const { return Error ? Error->TraceId : std::string(); }

protected:
    void MapError(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
