#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// Table invitations: the room members the user may invite, and an invitation that reaches the user.

struct InvitableUserEntry
{
    std::int64_t Uid = 0;
    std::int64_t Chips = 0;
    int Level = 0;
    std::optional<std::string> Name;
    /// Not shown.
    bool IsVip = false;

    void MapJson(Platform::JsonFields& json);
};

/// RoomInvitableUserListUpdate.
struct RoomInvitableUserListUpdateResponse final : IResponse
{
    std::optional<std::vector<InvitableUserEntry>> InvitableUsers;
    int Count = 0;
    int TotalCount = 0;

    void MapJson(Platform::JsonFields& json);
};

/// InvitedToTable.
struct InvitedToTableResponse final : IResponse
{
    std::int64_t InviterUid = 0;
    std::int64_t GameCost = 0;
    std::int64_t GameSafe = 0;
    bool IsPlus = false;
    int MaxPlayerCount = 0;
    std::optional<std::vector<WaitingPlayer>> Players;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
