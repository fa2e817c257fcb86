#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// Which reasons a report of another player offers: two in general, ten at a table where the user plays, the legal
/// complaint form for a reported chat message.
enum class ReportCategoryType { Simple = 0, Full = 1, Dsa = 2 };
QUADREL_ENUM(ReportCategoryType, Simple, Full, Dsa)

/// One reason of a report: the id the server knows it by and its text in the current language.
struct ReportItem
{
    std::int32_t Id = 0;
    std::string Text;
    bool IsDsa = false;
    bool IsEmailMandatory = false;
};

/// The reasons a report section offers, rebuilt for each kind of report.
class ReportCategories
{
public:
    using Predicate = std::function<bool(const ReportItem&)>;

    /// The reason for which the legal complaint form needs no e-mail address.
    static constexpr std::int32_t DsaReasonWithoutEmail = 9;

    /// Absent until the first `SetCategory`.
    const std::optional<std::vector<ReportItem>>& ReportItems() const { return _items; }

    void SetCategory(ReportCategoryType type);
    std::vector<std::string> GetReportTextList() const;
    const ReportItem& GetReportItem(std::size_t index) const;
    /// The items at `indices`, in their order, that satisfy `predicate`; positions outside the list are skipped.
    std::vector<ReportItem> GetReportItems(const std::vector<std::int32_t>& indices, const Predicate& predicate) const;
    std::vector<std::int32_t> GetCategoryIds(const std::vector<std::int32_t>& indices,
                                             const Predicate& predicate = {}) const;
    /// False without a predicate or a list.
    bool HasAny(const Predicate& predicate) const;
    /// -1 without a predicate, a list or a match.
    int GetIndexOfReportItem(const Predicate& predicate) const;
    void Dispose() { _items.reset(); }

private:
    std::optional<std::vector<ReportItem>> _items;
};

} // namespace Quadrel::Core
