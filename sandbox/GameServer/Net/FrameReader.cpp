/*
 * Carries an unfinished frame over in _pending from one call to the next, so a message split
 * across several reads still comes out whole.
 */
#include "FrameReader.h"

namespace Sandbox {

std::vector<std::string> FrameReader::Feed(std::string_view bytes)
{
    std::vector<std::string> frames;
    while (!_broken && !bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        _pending.append(bytes.substr(0, end));
        if (_pending.size() > MostFrameBytes) {
            _broken = true;
            _pending.clear();
            break;
        }
        if (end == std::string_view::npos)
            break;
        if (!_pending.empty())
            frames.push_back(std::move(_pending));
        // A moved-from string has unspecified content, so it is cleared explicitly.
        _pending.clear();
        bytes.remove_prefix(end + 1);
    }
    return frames;
}

} // namespace Sandbox
