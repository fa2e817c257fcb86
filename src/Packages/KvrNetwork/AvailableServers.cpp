/*
 * Walks a list of servers in a circle through one index, which starts at -1 so that the first
 * `Next` gives entry 0.
 */
#include "Packages/KvrNetwork/AvailableServers.h"

namespace Kvr::Network {

std::optional<AvailableServer> AvailableServers::Next()
{
    if (_availableServers.empty())
        return std::nullopt;
    _currentIndex = _currentIndex + 1 < static_cast<int>(_availableServers.size()) ? _currentIndex + 1 : 0;
    return _availableServers[static_cast<std::size_t>(_currentIndex)];
}

std::optional<AvailableServer> AvailableServers::Current()
{
    if (_availableServers.empty())
        return std::nullopt;
    // The index is -1 before the first `Next` and can lie past the end after `Clear` and a shorter
    // refill; both cases fall back to entry 0.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_availableServers.size()))
        _currentIndex = 0;
    return _availableServers[static_cast<std::size_t>(_currentIndex)];
}

} // namespace Kvr::Network
