/*
 * Maps a campaign's Id to a new controller for its popup. A branch passes either the locator and
 * owner alone, or also the campaign, or the campaign cast to the type its controller needs.
 * CampaignControllerListener calls Create for queued, requested and link campaigns alike and takes
 * null as the sign that there is nothing to show. Nothing is cached or shown here, so the caller
 * decides whether the popup may open, and holds it.
 */
#include "Core/Controller/Campaign/CampaignControllerFactory.h"

#include "Core/Controller/Concrete/Announcement/RepublicDayAnnouncementController.h"
#include "Core/Controller/Concrete/Announcement/WelcomeToNovumController.h"
#include "Core/Controller/Concrete/Campaign/AutoCampaignController.h"
#include "Core/Controller/Concrete/Campaign/ChipOfferController.h"
#include "Core/Controller/Concrete/Campaign/DeeplinkCampaignController.h"
#include "Core/Controller/Concrete/Campaign/ExperienceGainAnimationController.h"
#include "Core/Controller/Concrete/Campaign/InterstitialAdController.h"
#include "Core/Controller/Concrete/Campaign/JustForYouCampaignController.h"
#include "Core/Controller/Concrete/Campaign/OfferWallPromoPopUpController.h"
#include "Core/Controller/Concrete/Campaign/SubCampaignController.h"
#include "Core/Controller/Concrete/Campaign/TapjoyCheckController.h"
#include "Core/Controller/Concrete/Campaign/WatchAdPopupController.h"
#include "Core/Controller/Concrete/DailyBonus/DailyBonusController.h"
#include "Core/Controller/Concrete/DailyBonus/DailyBonusOfferController.h"
#include "Core/Controller/Concrete/Friends/FriendsInviteController.h"
#include "Core/Controller/Concrete/Friends/InvitePopUpController.h"
#include "Core/Controller/Concrete/Leaderboard/Top25LastWinnersController.h"
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailController.h"
#include "Core/Controller/Concrete/Notification/NotificationConsentController.h"
#include "Core/Controller/Concrete/RateUs/RateUsController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoAnnouncementController.h"
#include "Core/Controller/Concrete/Wheel/FortuneWheelScrollController.h"
#include "Core/Logging/Logger.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// Create locks the owner anew on each call, so a factory that outlives the queue does not keep it
// alive.
CampaignControllerFactory::CampaignControllerFactory(std::shared_ptr<ServiceLocator> serviceLocator,
                                                     Handle<IControllerListener> owner) :
    _serviceLocator(std::move(serviceLocator)), _owner(std::move(owner))
{}

// Gives a separate controller on each call, even for the same campaign. One that is then not shown
// still has to be disposed, as ShowNextCampaign does when CanShow says no.
std::shared_ptr<BaseCampaignController> CampaignControllerFactory::Create(const CampaignPtr& campaign)
{
    if (!campaign)
        return nullptr;
    Logger::Info("[CampaignControllerFactory]::Create {0}", EnumName(campaign->Id));
    // Null once the owner is gone. It is passed on as it is; the constructor of the common base
    // ignores it.
    const auto owner = _owner.Lock();
    // The kinds whose popups are not in the game yet make none; the queue skips them.
    switch (campaign->Id) {
    case CampaignId::AutoCampaign:
        // The Id alone does not prove the object's type. A campaign with this Id that is not a
        // RemoteCampaignBase yields null, and the queue moves on to the next one, instead of a
        // controller built on a campaign it cannot read. The next two cases work alike.
        if (const auto remote = As<RemoteCampaignBase>(campaign))
            return New<AutoCampaignController>(_serviceLocator, owner, remote);
        return nullptr;
    case CampaignId::ChipOfferCampaign:
        if (const auto remote = As<RemoteCampaignBase>(campaign))
            return New<ChipOfferController>(_serviceLocator, owner, remote);
        return nullptr;
    case CampaignId::SubPackageCampaign:
        if (const auto remote = As<RemoteCampaignBase>(campaign))
            return New<SubCampaignController>(_serviceLocator, owner, remote);
        return nullptr;
    case CampaignId::DeeplinkCampaign: return New<DeeplinkCampaignController>(_serviceLocator, owner);
    case CampaignId::WatchAndEarnCampaign: return New<WatchAdPopupController>(_serviceLocator, owner, campaign);
    case CampaignId::InterstitialCampaign: return New<InterstitialAdController>(_serviceLocator, owner, campaign);
    case CampaignId::TapjoyCheckCampaign: return New<TapjoyCheckController>(_serviceLocator, owner);
    case CampaignId::TapjoyPromoCampaign: return New<OfferWallPromoPopUpController>(_serviceLocator, owner, campaign);
    case CampaignId::JustForYouCampaign:
        if (const auto personal = As<JustForYouCampaign>(campaign))
            return New<JustForYouCampaignController>(_serviceLocator, owner, personal);
        return nullptr;
    // Like the deep link and Tapjoy check popups above, this one gets nothing of the campaign
    // through the call; a popup that comes to need it wants a further constructor argument here.
    case CampaignId::LevelUpStarCampaign: return New<ExperienceGainAnimationController>(_serviceLocator, owner);
    case CampaignId::SpecialDayCampaign: return New<RepublicDayAnnouncementController>(_serviceLocator, owner);
    case CampaignId::WelcomeToNovumCampaign: return New<WelcomeToNovumController>(_serviceLocator, owner);
    case CampaignId::InviteFriendsCampaign: return New<InvitePopUpController>(_serviceLocator, owner, campaign);
    case CampaignId::SendAndCollectChipsCampaign: return New<FriendsInviteController>(_serviceLocator, owner, campaign);
    case CampaignId::DailyBonusCampaign: return New<DailyBonusController>(_serviceLocator, owner, campaign);
    case CampaignId::DailyBonusOfferCampaign: return New<DailyBonusOfferController>(_serviceLocator, owner, campaign);
    case CampaignId::NotificationConsentCampaign:
        return New<NotificationConsentController>(_serviceLocator, owner, campaign);
    case CampaignId::LinkingEmail: return New<LinkingEmailController>(_serviceLocator, owner, campaign);
    case CampaignId::VedozoAnnouncementCampaign:
        return New<VedozoAnnouncementController>(_serviceLocator, owner, campaign);
    case CampaignId::FortuneWheelCampaign: return New<FortuneWheelScrollController>(_serviceLocator, owner, campaign);
    // A CampaignId added without a case ends here and its popup stays away; the default also keeps
    // compilers from warning about the missing case. The log entry above the switch still names
    // the Id.
    default: return nullptr;
    }
}

} // namespace Quadrel::Core
