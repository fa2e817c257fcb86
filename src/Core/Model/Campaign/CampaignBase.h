#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The kinds of lobby popup.
enum class CampaignId : std::int32_t {
    None = 0,
    AutoCampaign = 1,
    SubPackageCampaign = 2,
    DailyBonusCampaign = 3,
    DailyBonusOfferCampaign = 4,
    ChipOfferCampaign = 5,
    SpecialDayCampaign = 6,
    TapjoyCheckCampaign = 7,
    TapjoyPromoCampaign = 8,
    RateUsCampaign = 9,
    InterstitialCampaign = 10,
    NotificationConsentCampaign = 11,
    WatchAndEarnCampaign = 12,
    VedozoAnnouncementCampaign = 13,
    TopPlayerAnnouncementCampaign = 14,
    WelcomeToNovumCampaign = 15,
    LevelUpStarCampaign = 16,
    InviteFriendsCampaign = 17,
    SendAndCollectChipsCampaign = 18,
    DeeplinkCampaign = 19,
    LinkingEmail = 20,
    JustForYouCampaign = 21,
    FortuneWheelCampaign = 22,
};
QUADREL_ENUM(CampaignId, None, AutoCampaign, SubPackageCampaign, DailyBonusCampaign, DailyBonusOfferCampaign,
             ChipOfferCampaign, SpecialDayCampaign, TapjoyCheckCampaign, TapjoyPromoCampaign, RateUsCampaign,
             InterstitialCampaign, NotificationConsentCampaign, WatchAndEarnCampaign, VedozoAnnouncementCampaign,
             TopPlayerAnnouncementCampaign, WelcomeToNovumCampaign, LevelUpStarCampaign, InviteFriendsCampaign,
             SendAndCollectChipsCampaign, DeeplinkCampaign, LinkingEmail, JustForYouCampaign, FortuneWheelCampaign)

/// The places where the lobby announces the player's arrival.
enum class CampaignShowLocation : std::int32_t {
    MainFirstEnter = 0,
    MainAfterGame = 1,
    MainAfterLobby = 2,
    MainAfterVedozo = 3,
    LobbyAfterGame = 4,
    RiskyLobbyAfterGame = 5,
    MainAfterReconnect = 6,
    VedozoLobbyAfterReconnect = 7,
    VedozoLobbyAfterGame = 8,
    RiskyLobbyAfterReconnect = 9,
    LobbyAfterReconnect = 10,
    LinkingEmail = 11,
    Game = 12,
    None = 13,
};
QUADREL_ENUM(CampaignShowLocation, MainFirstEnter, MainAfterGame, MainAfterLobby, MainAfterVedozo, LobbyAfterGame,
             RiskyLobbyAfterGame, MainAfterReconnect, VedozoLobbyAfterReconnect, VedozoLobbyAfterGame,
             RiskyLobbyAfterReconnect, LobbyAfterReconnect, LinkingEmail, Game, None)

/// Flags carried as data only.
namespace CampaignType {
inline constexpr std::int32_t Dominating = 1;
inline constexpr std::int32_t Static = 2;
inline constexpr std::int32_t ShowAlways = 4;
} // namespace CampaignType

enum class CampaignShownSource : std::int32_t { FromQueue = 0, ShowOnlyAfter = 1, UserClicked = 2 };
QUADREL_ENUM(CampaignShownSource, FromQueue, ShowOnlyAfter, UserClicked)

/// The order in which the kinds show at one arrival; lower first.
namespace CampaignPriority {
inline constexpr std::int32_t LinkingCampaignPriority = -20;
inline constexpr std::int32_t DeeplinkCampaignPriority = -10;
inline constexpr std::int32_t LevelUpStarCampaignPriority = 0;
inline constexpr std::int32_t InviteFriendsCampaignPriority = 5;
inline constexpr std::int32_t SendAndCollectChipsCampaignPriority = 6;
inline constexpr std::int32_t SpecialDayCampaignPriority = 10;
inline constexpr std::int32_t WelcomeToNovumCampaignPriority = 11;
inline constexpr std::int32_t DailyBonusCampaignPriority = 20;
inline constexpr std::int32_t SubPackageCampaignPriority = 30;
inline constexpr std::int32_t ChipOfferCampaignPriority = 40;
inline constexpr std::int32_t AutoCampaignPriority = 50;
inline constexpr std::int32_t JustForYouCampaignPriority = 55;
inline constexpr std::int32_t WatchAndEarnCampaignPriority = 60;
inline constexpr std::int32_t InterstitialCampaignPriority = 70;
inline constexpr std::int32_t DailyBonusOfferCampaignPriority = 80;
inline constexpr std::int32_t TapjoyPromoCampaignPriority = 90;
inline constexpr std::int32_t TapjoyCheckCampaignPriority = 100;
inline constexpr std::int32_t TopPlayerAnnouncementCampaignPriority = 110;
inline constexpr std::int32_t VedozoAnnouncementCampaignPriority = 120;
inline constexpr std::int32_t RateUsCampaignPriority = 130;
inline constexpr std::int32_t NotificationConsentCampaignPriority = 140;
inline constexpr std::int32_t FortuneWheelCampaignPriority = 150;
} // namespace CampaignPriority

/// The order of the main menu's offer button; lower first.
namespace CampaignProxyPriority {
inline constexpr std::int32_t ChipOfferCampaignPriority = 20;
inline constexpr std::int32_t SubPackageCampaignPriority = 30;
inline constexpr std::int32_t AutoCampaignPriority = 40;
inline constexpr std::int32_t DailyBonusCampaignPriority = 50;
} // namespace CampaignProxyPriority

/// One kind of lobby popup: where it may show or which kind it follows, its order, expiry and show count. Two
/// campaigns of the same kind are equal.
class CampaignBase : public virtual Object
{
public:
    /// A kind of the catalogue with its priority, flags and places.
    explicit CampaignBase(CampaignId id);

    CampaignId Id = CampaignId::None;
    /// Lower shows earlier.
    std::int32_t Priority = 0;
    CampaignId ShowOnlyAfterCampaign = CampaignId::None;
    std::int32_t CampaignType = 0;
    std::vector<CampaignShowLocation> CampaignShowLocations;
    DateTime ExpireDate = DateTime::MaxValue();
    std::int32_t ShowCount = 0;
    CampaignShownSource ShownSource = CampaignShownSource::FromQueue;
    CampaignId PreviousCampaignId = CampaignId::None;

    bool Equals(const CampaignBase& other) const { return this == &other || Id == other.Id; }
    /// The expiry to the hundred seconds.
    virtual std::string UniqueId() const;
    /// Not expired; the kinds shown once on arrivals also not shown yet.
    virtual bool CanShow() const;
    /// The priority of a kind in the catalogue.
    static std::int32_t PriorityOf(CampaignId id);

private:
    bool _onceOnly = false;
};

using CampaignPtr = std::shared_ptr<CampaignBase>;

} // namespace Quadrel::Core
