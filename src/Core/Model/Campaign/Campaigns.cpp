/*
 * Holds the fixed catalogue of lobby popup kinds and turns an id into a campaign with that kind's
 * rules. The CampaignBase constructor copies one row of the table; derived constructors pass their
 * own id down and may then add server data or another expiry. From then on CanShow judges the
 * object by its expiry, show count and once-only flag, except that ChipOfferCampaign replaces that
 * test with its own. ShownPopupList does not use the catalogue and picks the next small popup from
 * its own history.
 */
#include "Core/Model/Campaign/Campaigns.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Format.h"

#include <array>

namespace Quadrel::Core {

namespace {

using enum CampaignShowLocation;

// One catalogue row. Apart from None, a row has either places or a kind in After that it follows,
// not both. Type holds the CampaignType bits: 6 is Static with ShowAlways, 5 is Dominating with
// ShowAlways.
struct Kind
{
    CampaignId Id;
    std::int32_t Priority;
    std::int32_t Type;
    std::vector<CampaignShowLocation> Locations;
    CampaignId After = CampaignId::None;
    bool OnceOnly = false;
};

const Kind& KindOf(CampaignId id)
{
    using enum CampaignId;
    // A row's position must equal its enum value, so a new kind goes at the index of its number
    // and the array size grows with it. Inside this function None and LinkingEmail mean the
    // CampaignId values, hence the show location of that name is written out in full.
    static const std::array<Kind, 23> kinds{{
        {None, 0, 0, {}},
        {AutoCampaign, 50, 1, {MainFirstEnter}, None, true},
        {SubPackageCampaign, 30, 1, {MainFirstEnter}, None, true},
        {DailyBonusCampaign, 20, 1, {MainFirstEnter, MainAfterGame, MainAfterVedozo, MainAfterReconnect}},
        {DailyBonusOfferCampaign, 80, 1, {}, DailyBonusCampaign},
        {ChipOfferCampaign, 40, 1, {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {SpecialDayCampaign, 10, 6, {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {TapjoyCheckCampaign, 100, 6, {MainFirstEnter, MainAfterGame, MainAfterLobby}},
        {TapjoyPromoCampaign, 90, 6, {MainFirstEnter}, None, true},
        {RateUsCampaign, 130, 6, {MainAfterGame, LobbyAfterGame}, None, true},
        {InterstitialCampaign, 70, 6, {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {NotificationConsentCampaign, 140, 6, {}, DailyBonusCampaign, true},
        {WatchAndEarnCampaign, 60, 6, {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {VedozoAnnouncementCampaign, 120, 6, {MainAfterLobby, MainAfterGame}},
        {TopPlayerAnnouncementCampaign, 110, 6, {MainFirstEnter}},
        {WelcomeToNovumCampaign, 11, 6, {MainFirstEnter}},
        {LevelUpStarCampaign,
         0,
         6,
         {MainAfterGame, MainAfterVedozo, LobbyAfterGame, RiskyLobbyAfterGame, VedozoLobbyAfterGame}},
        {InviteFriendsCampaign, 5, 6, {LobbyAfterGame, MainAfterGame}},
        {SendAndCollectChipsCampaign, 6, 6, {}, InviteFriendsCampaign},
        {DeeplinkCampaign,
         -10,
         6,
         {MainFirstEnter, MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame, MainAfterReconnect,
          VedozoLobbyAfterGame}},
        {LinkingEmail, -20, 6, {MainFirstEnter, CampaignShowLocation::LinkingEmail}},
        {JustForYouCampaign,
         55,
         5,
         {MainFirstEnter, MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame, MainAfterReconnect, VedozoLobbyAfterGame,
          LobbyAfterReconnect, RiskyLobbyAfterReconnect, VedozoLobbyAfterReconnect}},
        {FortuneWheelCampaign, 150, 4, {MainFirstEnter}},
    }};
    // A negative id becomes a huge unsigned index, so the single bound check below catches both
    // ends and falls back to the None row.
    const auto index = static_cast<std::size_t>(id);
    return index < kinds.size() ? kinds[index] : kinds[0];
}

} // namespace

// An id outside the catalogue stays in Id as given but gets priority 0, no places and no kind to
// follow. ExpireDate keeps its far-future default until something sets it.
CampaignBase::CampaignBase(CampaignId id) : Id(id)
{
    const Kind& kind = KindOf(id);
    Priority = kind.Priority;
    CampaignType = kind.Type;
    CampaignShowLocations = kind.Locations;
    ShowOnlyAfterCampaign = kind.After;
    _onceOnly = kind.OnceOnly;
}

std::int32_t CampaignBase::PriorityOf(CampaignId id)
{
    return KindOf(id).Priority;
}

bool CampaignBase::CanShow() const
{
    // ShowCount matters only for once-only kinds; the others may repeat until they expire.
    return ExpireDate > DateTime::Now() && (!_onceOnly || ShowCount < 1);
}

std::string CampaignBase::UniqueId() const
{
    const std::string seconds = Format("{0}", ExpireDate.ToUniversalTime().ToUnixSeconds());
    // Dropping the last two digits gives expiries within the same hundred seconds one id:
    // 1700000123 and 1700000187 both become 17000001. Two characters or fewer leave an empty id.
    return seconds.size() > 2 ? seconds.substr(0, seconds.size() - 2) : std::string();
}

bool RemoteCampaignBase::IsRemote(CampaignId id)
{
    return id == CampaignId::AutoCampaign || id == CampaignId::SubPackageCampaign ||
           id == CampaignId::ChipOfferCampaign || id == CampaignId::DailyBonusOfferCampaign;
}

RemoteCampaignBase::RemoteCampaignBase(CampaignId id, ProductPackage package, CampaignDetails details) :
    CampaignBase(id), Details(std::move(details)), Package(std::move(package))
{
    // Details is read here because the parameter has already been moved from. Other kinds leave
    // this constructor with the default expiry.
    if (id == CampaignId::AutoCampaign)
        ExpireDate = Details.ExpireTime();
}

ChipOfferCampaign::ChipOfferCampaign(ProductPackage package, CampaignDetails details) :
    RemoteCampaignBase(CampaignId::ChipOfferCampaign, std::move(package), std::move(details))
{
    ExpireDate = Details.ExpireTime();
}

bool ChipOfferCampaign::CanShow() const
{
    const bool current = Details.ExpireTime() > DateTime::Now();
    Logger::Info("[ChipOfferCampaign]::{0}::{1}::{2}", current, ShowCount, ShowStatus);
    // ShowStatus starts false, so a new offer stays hidden until it is set. The count test limits
    // this kind to one showing although its catalogue row is not once-only.
    return current && ShowCount < 1 && ShowStatus;
}

SubPackageCampaign::SubPackageCampaign(std::vector<ProductItem> products, CampaignDetails details) :
    RemoteCampaignBase(CampaignId::SubPackageCampaign, ProductPackage{.Products = std::move(products)},
                       std::move(details))
{}

std::string SubPackageCampaign::UniqueId() const
{
    // UTC makes the week change at the same instant for players in every time zone.
    const DateTime now = DateTime::UtcNow();
    return Format("{0}-{1}", now.Year(), now.WeekOfYear());
}

JustForYouCampaign::JustForYouCampaign(std::int32_t level, std::int64_t prize, bool isClaimed) :
    CampaignBase(CampaignId::JustForYouCampaign), Level(level), IsClaimed(isClaimed), Prize(prize)
{}

ShownPopupList::PopupType ShownPopupList::GetNextPopupTypeToShow() const
{
    const std::size_t count = LastShownPopups.size();
    // The size test comes first because back() on an empty list is undefined and count - 2 would
    // wrap below two entries.
    if (count < 2 || LastShownPopups.back() != PopupType::WatchAd)
        return PopupType::WatchAd;
    return LastShownPopups[count - 2] == PopupType::WatchAd ? PopupType::Invite : PopupType::WatchAd;
}

} // namespace Quadrel::Core
