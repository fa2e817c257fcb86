/*
 * Checks the percent text for two exact halves, a repeating fraction and both ends of the range.
 */
#include "Core/View/Concrete/Profile/StatisticProfileSectionView.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

TEST(ProfilePercentage, RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        float Ratio;
        const char* Text;
    };
    // 12.5 goes down to 12 and 37.5 up to 38, each to its even neighbour.
    for (const Case c :
         {Case{1.0F / 8, "12%"}, Case{3.0F / 8, "38%"}, Case{2.0F / 3, "67%"}, Case{0, "0%"}, Case{1, "100%"}})
        EXPECT_EQ(StatisticProfileSectionView::PercentText(c.Ratio), c.Text) << c.Ratio;
}
