#pragma once

#include "Core/Utils/Events/Error.h"

#include <optional>
#include <string>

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

} // namespace Quadrel::Core
