/*
 * Adds an optional title to an error and puts it before the base text in ToString. The
 * constructors that take no ErrorType use RestError.
 */
#include "Core/Remote/Web/WebError.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {
constexpr std::string_view DefaultText = "An error has occured";
}

WebError::WebError() : Error(ErrorType::RestError, std::string(DefaultText)), _title(std::string(DefaultText)) {}

// Leaves the title unset, so ToString gives the base text alone.
WebError::WebError(ErrorType type, std::optional<std::string> message) : Error(type, std::move(message)) {}

WebError::WebError(ErrorType type, std::optional<std::string> title, std::optional<std::string> message) :
    Error(type, std::move(message)), _title(std::move(title))
{}

WebError::WebError(std::string title, std::optional<std::string> message) :
    Error(ErrorType::RestError, std::move(message)), _title(std::move(title))
{}

// Code 404 gives the title "ErrorCode: 404"; the code is kept only in that text.
WebError::WebError(int errorCode, std::optional<std::string> message) :
    Error(ErrorType::RestError, std::move(message)), _title("ErrorCode: " + std::to_string(errorCode))
{}

std::string WebError::ToString() const
{
    return _title ? *_title + ", " + Error::ToString() : Error::ToString();
}

} // namespace Quadrel::Core
