#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// One seated player of a listed table.
struct TableSeatPlayerModel
{
    /// Decimal.
    std::string UserId;
    std::string Name;
    /// The social-network picture for ids of 1 and more; empty otherwise.
    std::string FacebookImageUrl;
};

/// One table of a room's list, or a placeholder made on the client while the room has none open.
struct TableModel
{
    /// -1 to -10 for placeholders.
    std::int32_t Id = 0;
    std::string Name;
    /// In seat order; an empty seat has no entry.
    std::vector<std::optional<TableSeatPlayerModel>> Users;
    std::int64_t GameCost = 0;
    /// Chips for a finish with the wild tile; the list shows it while it is 0 or more.
    std::int64_t ChipsForTarvo = 0;
    std::int32_t OnlineUserCount = 0;
    std::int32_t MaxPlayerCount = 0;
    bool IsHollowTable = false;

    /// Tables are the same table when their ids are.
    bool Equals(const TableModel* other) const { return other && other->Id == Id; }
};

using TableList = std::vector<std::shared_ptr<TableModel>>;

/// A range of stakes, both ends included.
struct BetRange
{
    std::int64_t Min = 0;
    std::int64_t Max = 0;

    bool operator==(const BetRange&) const = default;
};

/// Seats of the tables shown; the value is the seat count.
enum class TablePlayerCountFilter { All = 0, Two = 2, Three = 3, Four = 4 };
QUADREL_ENUM(TablePlayerCountFilter, All, Two, Three, Four)

} // namespace Quadrel::Core
