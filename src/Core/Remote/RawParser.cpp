#include "Core/Remote/RawParser.h"

#include "Runtime/Strings.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Quadrel::Core {

namespace {

/// A frame's bytes as UTF-8 text: each malformed byte reads as U+FFFD, as a decoder gives it, so that one bad byte in
/// a name costs that character and not the whole message.
std::string Decoded(std::string_view bytes)
{
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty())
        Runtime::AppendCodePoint(text, Runtime::TakeCodePoint(bytes));
    return text;
}

} // namespace

RawParser::RawParser(int bufferSize) : _initialCapacity(2 * static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 0))
{
    _messageBuffer.reserve(_initialCapacity);
}

void RawParser::ReleaseBuffer()
{
    _messageBuffer.clear();
    // A long frame's room goes back: a peer's one large message must not stay held for the rest of the run.
    if (_messageBuffer.capacity() > _initialCapacity) {
        std::string().swap(_messageBuffer);
        _messageBuffer.reserve(_initialCapacity);
    }
}

std::size_t RawParser::BufferCapacity() const
{
    const std::lock_guard lock(_parseMessageLock);
    return _messageBuffer.capacity();
}

std::string RawParser::EncodeData(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() + 1);
    bytes.append(text);
    bytes.push_back('\0');
    return bytes;
}

std::vector<std::string> RawParser::ParseData(std::string_view bytes)
{
    const std::lock_guard lock(_parseMessageLock);
    std::vector<std::string> frames;
    while (!bytes.empty()) {
        const void* const zero = std::memchr(bytes.data(), 0, bytes.size());
        const std::size_t end =
            zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data()) : bytes.size();
        if (_messageBuffer.size() + end > MaxFrameSize) {
            ReleaseBuffer();
            throw FrameTooLargeException("A frame of more than " + std::to_string(MaxFrameSize) + " bytes");
        }
        if (!zero) {
            _messageBuffer.append(bytes);
            break;
        }
        if (_messageBuffer.empty()) {
            if (end > 0)
                frames.push_back(Decoded(bytes.substr(0, end)));
        } else {
            _messageBuffer.append(bytes.substr(0, end));
            frames.push_back(Decoded(_messageBuffer));
            ReleaseBuffer();
        }
        bytes.remove_prefix(end + 1);
    }
    return frames;
}

void RawParser::ClearBuffer()
{
    const std::lock_guard lock(_parseMessageLock);
    ReleaseBuffer();
}

} // namespace Quadrel::Core
