#pragma once

#include "Core/Model/Store/StoreData.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
namespace Quadrel::Core {

struct EStoreExtension
{
    /// The offer wall that backs a store section, if any.
    static TapJoy::PlacementType GetPlacementType(EStoreSection section)
    {
        switch (section) {
        case EStoreSection::Chips: return TapJoy::PlacementType::ChipsOfferWall;
        case EStoreSection::Tickets: return TapJoy::PlacementType::TicketsOfferWall;
        default: return TapJoy::PlacementType::None;
        }
    }
    /// The two sections that sell a partner's goods.
    static bool IsPartnerSection(EStoreSection section)
    {
        return section == EStoreSection::Fizzo || section == EStoreSection::Velmora;
    }
};

} // namespace Quadrel::Core
