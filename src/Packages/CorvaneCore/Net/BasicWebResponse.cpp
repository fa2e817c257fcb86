#include "Packages/CorvaneCore/Net/BasicWebResponse.h"

#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Corvane::Core {

namespace {

/// The most bytes of an image that a text form shows.
constexpr std::size_t ShownImageBytes = 512;

} // namespace

BasicWebResponse::BasicWebResponse(int status, std::optional<std::string> text, std::optional<std::string> bytes,
                                   std::optional<WebHeaders> headers) :
    _bytes(std::move(bytes)), _text(std::move(text)), _status(status), _headers(std::move(headers))
{
    if (_headers)
        for (const auto& [name, value] : *_headers)
            _lowerCaseHeaders.Set(ToLower(name), value);
}

const std::optional<std::string>& BasicWebResponse::Bytes() const
{
    if (!_bytes && _text)
        _bytes = _text;
    return _bytes;
}

std::optional<std::string> BasicWebResponse::GetHeader(std::string_view headerName) const
{
    const std::string* value = _lowerCaseHeaders.Find(ToLower(headerName));
    return value ? std::optional(*value) : std::nullopt;
}

std::string BasicWebResponse::ToString() const
{
    std::string text;
    const std::string* contentType = nullptr;
    if (_headers) {
        for (const auto& [name, value] : *_headers)
            text += Format("response.header: {0} = {1}\n", name, value);
        contentType = _headers->Find("Content-Type");
    }
    text += Format("response.Status = {0}\n", _status);
    if (contentType && ToLower(*contentType).starts_with("image")) {
        const std::optional<std::string>& bytes = Bytes();
        if (!bytes || bytes->empty()) {
            text += "response.BytesCount = 0\n";
            return text;
        }
        text += Format("response.BytesCount = {0}\n", bytes->size());
        std::string shown;
        for (std::size_t index = 0; index < std::min(bytes->size(), ShownImageBytes); ++index) {
            if (index > 0)
                shown += '-';
            shown += Format("{0:X2}", static_cast<unsigned char>((*bytes)[index]));
        }
        text += "response.Bytes = [" + shown + (bytes->size() > ShownImageBytes ? " . . . ]" : "]") + "\n";
        return text;
    }
    text += Format("response.Text = {0}\n", _text);
    return text;
}

} // namespace Corvane::Core
