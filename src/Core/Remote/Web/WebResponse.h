#pragma once

#include "Core/Remote/Web/WebError.h"
#include "Core/Utils/Events/Error.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
