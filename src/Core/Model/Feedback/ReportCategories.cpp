/*
 * Builds the list of reasons for one kind of report and answers questions about it by position or
 * by predicate. SetCategory must run first; until then the list is absent and lookups give an
 * empty result, false, -1 or, in GetReportItem, an exception. Callers select by position in the
 * list, and GetCategoryIds turns those positions into reason ids.
 */
#include "Core/Model/Feedback/ReportCategories.h"

#include "Core/Utils/Util.h"
#include "Runtime/Exception.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

ReportItem Reason(std::int32_t id, const std::string& key, bool isDsa = false, bool isEmailMandatory = false)
{
    return {.Id = id, .Text = Util::Localized(key), .IsDsa = isDsa, .IsEmailMandatory = isEmailMandatory};
}

std::string Key(std::string_view prefix, std::int32_t id)
{
    return std::string(prefix) + std::to_string(id);
}

} // namespace

// Texts are localized here and stored, so a language change shows only after another call.
// Position and id agree only for Full: position 0 is id 1 in Simple and in Dsa.
void ReportCategories::SetCategory(ReportCategoryType type)
{
    std::vector<ReportItem> items;
    switch (type) {
    case ReportCategoryType::Simple: items = {Reason(1, "complaint_1"), Reason(2, "complaint_2")}; break;
    case ReportCategoryType::Full:
        for (std::int32_t id = 0; id <= 9; ++id)
            items.push_back(Reason(id, Key("complaint_", id)));
        break;
    case ReportCategoryType::Dsa:
        for (std::int32_t id = 1; id <= 12; ++id)
            items.push_back(Reason(id, Key("dsa_complaint_", id), true, id != DsaReasonWithoutEmail));
        // These three follow the twelve flagged reasons at positions 12 to 14, with both flags
        // false. Ids 3 and 8 now occur twice in the list, so an id alone does not identify an
        // item; IsDsa tells the two apart.
        items.push_back(Reason(0, "dsa_complaint_0"));
        items.push_back(Reason(3, "complaint_3"));
        items.push_back(Reason(8, "complaint_8"));
        break;
    }
    _items = std::move(items);
}

std::vector<std::string> ReportCategories::GetReportTextList() const
{
    std::vector<std::string> texts;
    if (_items)
        for (const ReportItem& item : *_items)
            texts.push_back(item.Text);
    return texts;
}

// The reference points into the stored list and dangles after the next SetCategory or Dispose.
const ReportItem& ReportCategories::GetReportItem(std::size_t index) const
{
    if (!_items || index >= _items->size())
        throw InvalidOperationException("No report reason at that position.");
    return (*_items)[index];
}

std::vector<ReportItem> ReportCategories::GetReportItems(const std::vector<std::int32_t>& indices,
                                                         const Predicate& predicate) const
{
    std::vector<ReportItem> items;
    if (!_items)
        return items;
    for (const std::int32_t index : indices) {
        // The sign is tested before the cast, since -1 would turn into a huge unsigned position. A
        // position given twice yields its item twice.
        if (index < 0 || static_cast<std::size_t>(index) >= _items->size())
            continue;
        const ReportItem& item = (*_items)[static_cast<std::size_t>(index)];
        if (!predicate || predicate(item))
            items.push_back(item);
    }
    return items;
}

std::vector<std::int32_t> ReportCategories::GetCategoryIds(const std::vector<std::int32_t>& indices,
                                                           const Predicate& predicate) const
{
    std::vector<std::int32_t> ids;
    for (const ReportItem& item : GetReportItems(indices, predicate))
        ids.push_back(item.Id);
    return ids;
}

bool ReportCategories::HasAny(const Predicate& predicate) const
{
    // An empty std::function throws when called, hence the test of the predicate first.
    return predicate && _items && std::ranges::any_of(*_items, predicate);
}

int ReportCategories::GetIndexOfReportItem(const Predicate& predicate) const
{
    if (!predicate || !_items)
        return -1;
    const auto found = std::ranges::find_if(*_items, predicate);
    return found == _items->end() ? -1 : static_cast<int>(found - _items->begin());
}

} // namespace Quadrel::Core
