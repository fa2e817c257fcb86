#pragma once

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// One table of the current Vured period as the server offers it.
struct VuredTableModel
{
    std::int64_t Id = 0;
    /// The stake of one hand, in chips.
    std::int64_t Bet = 0;
    /// The largest balance allowed to sit; 0 sets no upper limit.
    std::int64_t MaxEntry = 0;
    std::int64_t MinEntry = 0;

    std::string ToString() const;

    bool operator==(const VuredTableModel&) const = default;
};

} // namespace Quadrel::Core
