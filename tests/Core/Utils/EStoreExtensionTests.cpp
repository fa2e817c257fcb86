/*
 * Checks which offer wall a store section opens and which sections count as a partner's.
 */
#include "Core/Utils/EStoreExtension.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(EStoreExtensionTest, StoreSectionsAndTheirOfferWalls)
{
    using TapJoy::PlacementType;
    EXPECT_EQ(EStoreExtension::GetPlacementType(EStoreSection::Chips), PlacementType::ChipsOfferWall);
    EXPECT_EQ(EStoreExtension::GetPlacementType(EStoreSection::Tickets), PlacementType::TicketsOfferWall);
    for (const auto section : {EStoreSection::Fizzo, EStoreSection::Velmora, EStoreSection::None}) {
        EXPECT_EQ(EStoreExtension::GetPlacementType(section), PlacementType::None);
        // None lacks an offer wall just as the partner sections do, but is not one of them: the
        // expected value is true for Fizzo and Velmora, false for None.
        EXPECT_EQ(EStoreExtension::IsPartnerSection(section), section != EStoreSection::None);
    }
    EXPECT_FALSE(EStoreExtension::IsPartnerSection(EStoreSection::Chips));
}

} // namespace
