#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// The frame codec of the game-server connection.
class IServerParser
{
public:
    virtual ~IServerParser() = default;
    virtual std::string EncodeData(std::string_view text) = 0;
    virtual std::vector<std::string> ParseData(std::string_view bytes) = 0;
    virtual void ClearBuffer() = 0;
};

/// Frames are UTF-8 JSON texts, each ended by one zero byte, with nothing else on the wire. A frame may arrive split
/// over any number of chunks and a chunk may carry several; an empty frame is skipped, and a byte that is not UTF-8
/// reads as U+FFFD.
class RawParser final : public IServerParser
{
public:
    /// The frame buffer starts at twice the transport's buffer size and grows as needed.
    explicit RawParser(int bufferSize);

    /// The text's bytes and one zero byte.
    std::string EncodeData(std::string_view text) override;
    /// The frames that these bytes finish, in order; bytes after the last zero byte wait for the next chunk.
    std::vector<std::string> ParseData(std::string_view bytes) override;
    /// Forgets a frame begun and not finished.
    void ClearBuffer() override;

private:
    std::mutex _parseMessageLock;
    std::string _messageBuffer;
};

} // namespace Quadrel::Core
