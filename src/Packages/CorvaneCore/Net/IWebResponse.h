#pragma once

#include "Packages/CorvaneCore/Net/WebTypes.h"

#include "Runtime/Object.h"

#include <optional>
#include <string>

namespace Corvane::Core {

/// What a server answered to one request. Bodies are bytes in a string.
class IWebResponse : public virtual Object
{
public:
    virtual const std::optional<std::string>& Text() const = 0;
    virtual const std::optional<std::string>& Bytes() const = 0;
    /// The numeric status, 0 when there was none.
    virtual int Status() const = 0;
    /// As received; absent when there were none.
    virtual const std::optional<WebHeaders>& Headers() const = 0;
    /// Whatever the case of the name.
    virtual std::optional<std::string> GetHeader(std::string_view headerName) const = 0;
    HtmlStatus GetHtmlStatus() const { return HtmlStatusUtils::ToHtmlStatus(Status()); }
    HtmlStatusCategory GetHtmlStatusCategory() const { return HtmlStatusUtils::ToHtmlStatusCategory(Status()); }
};

} // namespace Corvane::Core
