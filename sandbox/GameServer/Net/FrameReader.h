#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

/// Cuts a byte stream into messages at each zero byte. Empty frames are skipped; a frame that grows past the limit
/// marks the stream as broken, since no client message comes near it.
class FrameReader
{
public:
    static constexpr std::size_t MostFrameBytes = 1 << 20;

    /// The messages these bytes complete, in order.
    std::vector<std::string> Feed(std::string_view bytes);
    bool Broken() const { return _broken; }

private:
    std::string _pending;
    bool _broken = false;
};

} // namespace Sandbox
