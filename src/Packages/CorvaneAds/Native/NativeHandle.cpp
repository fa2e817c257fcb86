/*
 * Builds handles from their two sources, a live Java object or the decimal text of a callback.
 */
#include "Packages/CorvaneAds/Native/NativeHandle.h"

#include "Platform/Java/JavaObject.h"
#include "Runtime/Exception.h"

#include <charconv>

namespace Corvane::Ads {

NativeHandle::NativeHandle(std::shared_ptr<Platform::JavaObject> object) : _object(std::move(object))
{
    if (_object)
        _hash = static_cast<std::int32_t>(_object->Call("hashCode").AsInt());
}

const NativeHandle& NativeHandle::Zero()
{
    static const NativeHandle zero;
    return zero;
}

NativeHandle NativeHandle::CreateWithNativeMessage(const std::optional<std::string>& text)
{
    NativeHandle handle;
    if (!text)
        return handle;
    const char* first = text->data();
    const char* last = first + text->size();
    const auto [end, error] = std::from_chars(first, last, handle._hash);
    // Parsing stops at the first unusable character, so "12x" yields 12 and only the end check
    // rejects it; "2147483648" is one too large and sets the error instead.
    if (text->empty() || error != std::errc() || end != last)
        throw FormatException("The ad handle \"" + *text + "\" is not a 32-bit number");
    return handle;
}

} // namespace Corvane::Ads
