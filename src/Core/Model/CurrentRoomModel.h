#pragma once

#include "Core/Utils/Clearable.h"

#include <cstdint>

namespace Quadrel::Core {

/// The room the user last chose, with its stake bounds.
class CurrentRoomModel final : public IClearable
{
public:
    /// Forgets the room.
    void Clear() override
    {
        HasRoom = false;
        MinChips = 0;
        MaxChips = -1;
    }

    bool HasRoom = false;
    std::int64_t MinChips = 0;
    /// -1: no upper bound.
    std::int64_t MaxChips = -1;
};

} // namespace Quadrel::Core
