#include "Core/View/Concrete/DailyBonus/DailyBonusViews.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusOfferView.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> DailyBonusViews()
{
    return {
        {ViewName::DailyBonusView, ViewOf<DailyBonusView>("DailyBonus", "DailyBonusView")},
        {ViewName::DailyBonusOffer, ViewOf<DailyBonusOfferView>("DailyBonus", "DailyBonusOffer")},
    };
}

} // namespace Quadrel::Core
