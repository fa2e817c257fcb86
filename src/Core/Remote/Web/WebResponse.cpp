/*
 * Builds the error from the concrete reply's own getters, asking for the message only once
 * Success() is false.
 */
#include "Core/Remote/Web/WebResponse.h"

namespace Quadrel::Core {

std::optional<WebError> WebResponse::GetWebError() const
{
    if (Success())
        return std::nullopt;
    auto message = ErrorMessage();
    if (!message)
        return std::nullopt;
    return WebError(ErrorCode(), std::move(message));
}

} // namespace Quadrel::Core
