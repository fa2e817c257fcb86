#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kvr::Network {

struct AvailableServer
{
    std::string Host;
    int Port = 0;
    bool Tls = false;

    bool operator==(const AvailableServer&) const = default;
};

/// The game servers to try, in turn: each `Next` moves one entry on and wraps around.
class AvailableServers
{
public:
    void Add(AvailableServer server) { _availableServers.push_back(std::move(server)); }
    /// Entry 0 first, then 1, 2, ..., the last, and 0 again; nothing for an empty list.
    std::optional<AvailableServer> Next();
    /// The entry last given, without moving on.
    std::optional<AvailableServer> Current();
    /// Empties the list; the position stays.
    void Clear() { _availableServers.clear(); }
    std::size_t Count() const { return _availableServers.size(); }

private:
    std::vector<AvailableServer> _availableServers;
    int _currentIndex = -1;
};

} // namespace Kvr::Network
