/*
 * Lists the offer popups as pairs of a view name and the view class and QML names that belong to
 * it.
 */
#include "Core/View/Concrete/Campaign/CampaignViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/AutoCampaignView.h"
#include "Core/View/Concrete/Campaign/ChipOfferView.h"
#include "Core/View/Concrete/Campaign/ExperienceGainView.h"
#include "Core/View/Concrete/Campaign/JustForYouCampaignView.h"
#include "Core/View/Concrete/Campaign/NewSubpackageCampaignView.h"
#include "Core/View/Concrete/Campaign/OfferWallPromoPopUp.h"
#include "Core/View/Concrete/Campaign/SubPackageCampaignView.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

// The vector is built anew on each call and returned by value, so a caller may change its copy
// without touching another's.
std::vector<ViewRefPair> CampaignViews()
{
    // The last string can't be derived from the view name: JustForYouCampaign goes with
    // "JustForYou", and NewSubPackageCampaign with "NewSubpackageCampaign", spelt with a small p.
    // DeeplinkView uses the plain MonoView, as it has no class of its own here.
    return {
        {ViewName::AutoCampaign, ViewOf<AutoCampaignView>("Campaign", "AutoCampaign")},
        {ViewName::ChipOffer, ViewOf<ChipOfferView>("Campaign", "ChipOffer")},
        {ViewName::SubPackageCampaign, ViewOf<SubPackageCampaignView>("Campaign", "SubPackageCampaign")},
        {ViewName::NewSubPackageCampaign, ViewOf<NewSubpackageCampaignView>("Campaign", "NewSubpackageCampaign")},
        {ViewName::JustForYouCampaign, ViewOf<JustForYouCampaignView>("Campaign", "JustForYou")},
        {ViewName::WatchAdPopupView, ViewOf<WatchAdPopupView>("Campaign", "WatchAdPopup")},
        {ViewName::OfferWallPromoView, ViewOf<OfferWallPromoPopUp>("Campaign", "OfferWallPromo")},
        {ViewName::ExperienceGainAnim, ViewOf<ExperienceGainView>("Campaign", "ExperienceGain")},
        {ViewName::DeeplinkView, ViewOf<MonoView>("Campaign", "DeeplinkView")},
    };
}

} // namespace Quadrel::Core
