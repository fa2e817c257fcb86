#pragma once

#include "Core/Remote/IServerParser.h"
#include "Runtime/Exception.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// Frames are UTF-8 JSON texts, each ended by one zero byte, with nothing else on the wire. A frame may arrive split
/// over any number of chunks and a chunk may carry several; an empty frame is skipped, and a byte that is not UTF-8
/// reads as U+FFFD.
/// A frame went on beyond `RawParser::MaxFrameSize` bytes without its zero byte.
QUADREL_EXCEPTION(FrameTooLargeException, Exception);

class RawParser final : public IServerParser
{
public:
    /// Far beyond the largest message that a game server sends (a few hundred kilobytes): a frame that grows past it
    /// is no message, and the peer that sends it is not to be trusted with the client's memory.
    static constexpr std::size_t MaxFrameSize = std::size_t{8} << 20;

    /// The frame buffer starts at twice the transport's buffer size, grows as a long frame needs, and goes back to
    /// its first size once the frame is complete.
    explicit RawParser(int bufferSize);

    /// The text's bytes and one zero byte.
    std::string EncodeData(std::string_view text) override;
    /// The frames that these bytes finish, in order; bytes after the last zero byte wait for the next chunk. Throws
    /// `FrameTooLargeException`, and forgets the frame begun, when a frame would pass `MaxFrameSize`.
    std::vector<std::string> ParseData(std::string_view bytes) override;
    /// Forgets a frame begun and not finished.
    void ClearBuffer() override;
    /// What the frame buffer holds room for now.
    std::size_t BufferCapacity() const;

private:
    void ReleaseBuffer();

    mutable std::mutex _parseMessageLock;
    std::size_t _initialCapacity = 0;
    std::string _messageBuffer;
};

} // namespace Quadrel::Core
