#pragma once

#include "Core/Utils/Events/Error.h"

#include <optional>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// The error of a web operation: an `Error` with a title that names where it happened.
class WebError : public Error
{
public:
    /// `RestError`, "An error has occured" as title and message.
    WebError();
    explicit WebError(ErrorType type, std::optional<std::string> message = std::nullopt);
    WebError(ErrorType type, std::optional<std::string> title, std::optional<std::string> message);
    /// `RestError`.
    WebError(std::string title, std::optional<std::string> message);
    /// `RestError`, titled "ErrorCode: {code}".
    WebError(int errorCode, std::optional<std::string> message);

    const std::optional<std::string>& ErrorTitle() const { return _title; }
    std::string ToString() const override;

private:
    std::optional<std::string> _title;
};

/// The object under "error" in the replies that report a structured failure.
struct ResponseError
{
    int ErrorCode = 0;
    std::string Message;
    std::string TraceId;

    void MapJson(Platform::JsonFields& json);
};

/// The base of the replies that carry their own success flag and error.
class WebResponse
{
public:
    virtual ~WebResponse() = default;

    virtual bool Success() const = 0;
    virtual std::optional<std::string> ErrorMessage() const = 0;
    virtual int ErrorCode() const = 0;

    /// None when the reply succeeded or names no error message.
    std::optional<WebError> GetWebError() const;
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
