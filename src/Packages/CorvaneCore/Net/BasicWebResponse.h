#pragma once

#include "Packages/CorvaneCore/Net/IWebResponse.h"
#include "Packages/CorvaneCore/Net/WebTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// A response held in memory. Bytes not given are the UTF-8 of the text, made on first use.
class BasicWebResponse final : public IWebResponse
{
public:
    BasicWebResponse(int status, std::optional<std::string> text, std::optional<std::string> bytes,
                     std::optional<WebHeaders> headers);

    const std::optional<std::string>& Text() const override { return _text; }
    const std::optional<std::string>& Bytes() const override;
    int Status() const override { return _status; }
    const std::optional<WebHeaders>& Headers() const override { return _headers; }
    std::optional<std::string> GetHeader(std::string_view headerName) const override;

    /// The headers and status a line each, then the text, or the first 512 bytes in hexadecimal for an image.
    std::string ToString() const override;

private:
    mutable std::optional<std::string> _bytes;
    WebHeaders _lowerCaseHeaders;
    std::optional<std::string> _text;
    int _status;
    std::optional<WebHeaders> _headers;
};

} // namespace Corvane::Core
