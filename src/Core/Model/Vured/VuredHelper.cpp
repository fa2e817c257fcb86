/*
 * Answers questions about a list of Vured tables: finding one by id, testing a balance against its
 * entry limits and suggesting an index. The functions keep no state and return copies or
 * positions, so the caller's list is never changed.
 */
#include "Core/Model/Vured/VuredHelper.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Quadrel::Core {

std::optional<VuredTableModel> VuredHelper::GetTableById(std::span<const VuredTableModel> tables, std::int64_t tableId)
{
    // With duplicate ids the first table wins.
    const auto found = std::ranges::find(tables, tableId, &VuredTableModel::Id);
    if (found == tables.end())
        return std::nullopt;
    return *found;
}

bool VuredHelper::IsUserEligible(const VuredTableModel& table, std::int64_t chips)
{
    // With limits 100 and 500, a balance of 500 passes and 501 does not; with limits 100 and 0,
    // both pass.
    return chips >= table.MinEntry && (table.MaxEntry == 0 || chips <= table.MaxEntry);
}

int VuredHelper::GetEligibleTableIndexForUser(std::span<const VuredTableModel> tables, std::int64_t chips)
{
    // Counts down in a signed type, because an unsigned index could never drop below 0 to end the
    // loop. With minimums 100, 1000 and 5000 and no upper limits, 2000 chips give index 1.
    for (auto index = static_cast<int>(tables.size()) - 1; index >= 0; --index) {
        const auto& table = tables[static_cast<std::size_t>(index)];
        if (IsUserEligible(table, chips)) {
            Logger::Debug("[VuredHelper]::GetEligibleTableIndexForUser: index: {0}, Table: {1}.", index,
                          table.ToString());
            return index;
        }
    }
    Logger::Debug("[VuredHelper]::GetEligibleTableIndexForUser: There is no proper table.");
    // Also the result for an empty list, so check for tables before indexing with it.
    return 0;
}

std::vector<VuredTableModel> VuredHelper::GetEligibleTables(std::span<const VuredTableModel> tables,
                                                            std::int64_t /*chips*/, int& count)
{
    std::vector<VuredTableModel> shown(tables.begin(), tables.end());
    count = static_cast<int>(shown.size());
    std::string ids;
    for (const auto& table : shown)
        ids += Runtime::Format("{0} ", table.Id);
    Logger::Debug("[VuredHelper]::GetEligibleTables: count: {0}, Tables: {1}", count, ids);
    return shown;
}

} // namespace Quadrel::Core
