/*
 * Checks the reasons offered for each kind of report and how selected list positions turn into
 * reason ids. Setting a category builds the list, and the lookups then work on it by position or
 * by predicate. Before a category is set, and after Dispose, the lookups find nothing.
 */
#include "Core/Model/Feedback/ReportCategories.h"

#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

/// The reasons' texts need the host's texts.
class ReportCategoriesTest : public PlatformTest
{};

// The list must exist, so call this after SetCategory; it is dereferenced without a check.
std::vector<std::int32_t> Ids(const ReportCategories& categories)
{
    std::vector<std::int32_t> ids;
    for (const ReportItem& item : *categories.ReportItems())
        ids.push_back(item.Id);
    return ids;
}

TEST_F(ReportCategoriesTest, EachKindOfReportOffersItsReasonsInOrder)
{
    ReportCategories categories;
    EXPECT_FALSE(categories.ReportItems());
    EXPECT_FALSE(categories.HasAny([](const ReportItem&) { return true; }));
    categories.SetCategory(ReportCategoryType::Simple);
    EXPECT_EQ(Ids(categories), (std::vector<std::int32_t>{1, 2}));
    categories.SetCategory(ReportCategoryType::Full);
    EXPECT_EQ(Ids(categories), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    categories.SetCategory(ReportCategoryType::Dsa);
    // The list holds twelve DSA reasons followed by three general ones. Ids 3 and 8 occur in both
    // groups, so an id identifies a reason only together with IsDsa.
    EXPECT_EQ(Ids(categories), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 3, 8}));
    const auto& items = *categories.ReportItems();
    EXPECT_TRUE(items[0].IsDsa && items[0].IsEmailMandatory);
    EXPECT_TRUE(items[8].IsDsa && !items[8].IsEmailMandatory) << "reason 9 needs no address";
    EXPECT_FALSE(items[13].IsDsa || items[13].IsEmailMandatory) << "the general reasons of the form";
}

TEST_F(ReportCategoriesTest, SelectedPositionsGiveTheirIdsSplitByKindAndOutsidePositionsNothing)
{
    ReportCategories categories;
    categories.SetCategory(ReportCategoryType::Dsa);
    // Position 13 holds general reason 3, and positions 0 and 1 hold DSA reasons 1 and 2.
    // Positions 40 and -1 lie outside the list and are skipped.
    const std::vector<std::int32_t> selected{13, 0, 40, -1, 1};
    const auto dsa = [](const ReportItem& item) { return item.IsDsa; };
    const auto general = [](const ReportItem& item) { return !item.IsDsa; };
    EXPECT_EQ(categories.GetCategoryIds(selected, dsa), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(categories.GetCategoryIds(selected, general), (std::vector<std::int32_t>{3}));
    // Ids follow the order of selection, not the order of the list.
    EXPECT_EQ(categories.GetCategoryIds(selected), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(categories.GetIndexOfReportItem([](const ReportItem& item) { return item.Id == 9; }), 8);
    // An empty predicate matches nothing and must not be called, as calling an empty std::function
    // throws.
    EXPECT_EQ(categories.GetIndexOfReportItem({}), -1);
    categories.Dispose();
    EXPECT_TRUE(categories.GetCategoryIds(selected).empty());
}

} // namespace
