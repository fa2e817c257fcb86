#pragma once

#include "Core/Model/Store/StoreData.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Utils/Util.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"
#include "Runtime/Format.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

struct StringExtensions
{
    /// Composite formatting in the current language's culture, as `Util::LocalizedFormat` without the lookup.
    template <class... Args> static std::string Format(std::string_view formatted, const Args&... parameters)
    {
        return Runtime::Format(Util::CurrentCulture(), formatted, parameters...);
    }
};

struct DravexAssignmentResultExtension
{
    /// The text of an experiment's variable. False, with `value` empty, when the assignment is absent or
    /// has no such variable.
    static bool TryGetVariableValue(const Corvane::Services::DravexAssignmentResult* experiment,
                                    std::string_view variableName, std::string& value)
    {
        value.clear();
        if (!experiment)
            return false;
        const std::string* found = experiment->Variables().Find(variableName);
        if (!found)
            return false;
        value = *found;
        return true;
    }
};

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
