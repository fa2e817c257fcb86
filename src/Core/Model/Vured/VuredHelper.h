#pragma once

#include "Core/Model/Vured/VuredTableModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quadrel::Core {

/// The rules that pick which Vured tables a balance may play and which one to suggest.
class VuredHelper
{
public:
    static std::optional<VuredTableModel> GetTableById(std::span<const VuredTableModel> tables, std::int64_t tableId);
    /// Both bounds are inclusive; a `MaxEntry` of 0 sets no upper limit.
    static bool IsUserEligible(const VuredTableModel& table, std::int64_t chips);
    /// The last table the balance may play (the highest stake, with tables by growing stake), else the first.
    static int GetEligibleTableIndexForUser(std::span<const VuredTableModel> tables, std::int64_t chips);
    /// Every table, in order, whatever the balance, so that positions in the shown list are the positions that
    /// `GetEligibleTableIndexForUser` returns.
    static std::vector<VuredTableModel> GetEligibleTables(std::span<const VuredTableModel> tables, std::int64_t chips,
                                                          int& count);
};

} // namespace Quadrel::Core
