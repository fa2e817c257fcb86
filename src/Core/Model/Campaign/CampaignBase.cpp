/*
 * Gives each campaign its fixed traits from one table indexed by campaign id. The constructor
 * copies a row into the object, while `PriorityOf` reads the same row without needing one.
 * `CanShow` and `UniqueId` work instead on the object's own expiry date and show count.
 */
#include "Core/Model/Campaign/CampaignBase.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Campaign/ChipOfferCampaign.h"
#include "Core/Model/Campaign/JustForYouCampaign.h"
#include "Core/Model/Campaign/SubPackageCampaign.h"
#include "Runtime/Format.h"

#include <array>

namespace Quadrel::Core {

namespace {

using enum CampaignShowLocation;

// One row of the table. The rows that name a campaign in `After` list no locations: they are tied
// to that campaign instead of to a place.
struct Kind
{
    CampaignId Id;
    std::int32_t Priority;
    std::int32_t Type;
    std::vector<CampaignShowLocation> Locations;
    CampaignId After = CampaignId::None;
    bool OnceOnly = false;
};

// Rows are found by position and the row's `Id` is not checked, so their order must match the
// enumerator values: value 3 reads the fourth row, `DailyBonusCampaign`. A row inserted in the
// middle shifts every later one.
const Kind& KindOf(CampaignId id)
{
    using enum CampaignId;
    namespace P = CampaignPriority;
    // `LinkingEmail` exists in both enums. The function's own `using enum` makes the bare name the
    // campaign, so the location has to be written with its enum.
    static const std::array<Kind, 23> kinds{{
        {None, 0, 0, {}},
        {AutoCampaign, P::AutoCampaignPriority, 1, {MainFirstEnter}, None, true},
        {SubPackageCampaign, P::SubPackageCampaignPriority, 1, {MainFirstEnter}, None, true},
        {DailyBonusCampaign,
         P::DailyBonusCampaignPriority,
         1,
         {MainFirstEnter, MainAfterGame, MainAfterVedozo, MainAfterReconnect}},
        {DailyBonusOfferCampaign, P::DailyBonusOfferCampaignPriority, 1, {}, DailyBonusCampaign},
        {ChipOfferCampaign, P::ChipOfferCampaignPriority, 1, {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {SpecialDayCampaign, P::SpecialDayCampaignPriority, 6, {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {TapjoyCheckCampaign, P::TapjoyCheckCampaignPriority, 6, {MainFirstEnter, MainAfterGame, MainAfterLobby}},
        {TapjoyPromoCampaign, P::TapjoyPromoCampaignPriority, 6, {MainFirstEnter}, None, true},
        {RateUsCampaign, P::RateUsCampaignPriority, 6, {MainAfterGame, LobbyAfterGame}, None, true},
        {InterstitialCampaign,
         P::InterstitialCampaignPriority,
         6,
         {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {NotificationConsentCampaign, P::NotificationConsentCampaignPriority, 6, {}, DailyBonusCampaign, true},
        {WatchAndEarnCampaign,
         P::WatchAndEarnCampaignPriority,
         6,
         {MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame}},
        {VedozoAnnouncementCampaign, P::VedozoAnnouncementCampaignPriority, 6, {MainAfterLobby, MainAfterGame}},
        {TopPlayerAnnouncementCampaign, P::TopPlayerAnnouncementCampaignPriority, 6, {MainFirstEnter}},
        {WelcomeToNovumCampaign, P::WelcomeToNovumCampaignPriority, 6, {MainFirstEnter}},
        {LevelUpStarCampaign,
         P::LevelUpStarCampaignPriority,
         6,
         {MainAfterGame, MainAfterVedozo, LobbyAfterGame, RiskyLobbyAfterGame, VedozoLobbyAfterGame}},
        {InviteFriendsCampaign, P::InviteFriendsCampaignPriority, 6, {LobbyAfterGame, MainAfterGame}},
        {SendAndCollectChipsCampaign, P::SendAndCollectChipsCampaignPriority, 6, {}, InviteFriendsCampaign},
        {DeeplinkCampaign,
         P::DeeplinkCampaignPriority,
         6,
         {MainFirstEnter, MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame, MainAfterReconnect,
          VedozoLobbyAfterGame}},
        {LinkingEmail, P::LinkingCampaignPriority, 6, {MainFirstEnter, CampaignShowLocation::LinkingEmail}},
        {JustForYouCampaign,
         P::JustForYouCampaignPriority,
         5,
         {MainFirstEnter, MainAfterGame, LobbyAfterGame, RiskyLobbyAfterGame, MainAfterReconnect, VedozoLobbyAfterGame,
          LobbyAfterReconnect, RiskyLobbyAfterReconnect, VedozoLobbyAfterReconnect}},
        {FortuneWheelCampaign, P::FortuneWheelCampaignPriority, 4, {MainFirstEnter}},
    }};
    const auto index = static_cast<std::size_t>(id);
    // An id beyond the table gets the `None` row, with priority 0 and no locations. A negative
    // value would also land here, since the cast makes it a huge index.
    return index < kinds.size() ? kinds[index] : kinds[0];
}

} // namespace

// `Id` keeps the value passed in even when the traits come from the fallback row. The traits are
// copies, so changing them on one object leaves the table and other campaigns untouched.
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

// The expiry must lie strictly in the future. A once-only campaign passes with a show count of 0
// and fails from 1 on; for the others the count does not matter.
bool CampaignBase::CanShow() const
{
    return ExpireDate > DateTime::Now() && (!_onceOnly || ShowCount < 1);
}

// Drops the last two digits of the expiry's Unix seconds, so 1234567890 gives "12345678", as does
// every expiry from 1234567800 to 1234567899. The campaign's `Id` is not part of the result, and a
// number of two characters or fewer gives an empty text.
std::string CampaignBase::UniqueId() const
{
    const std::string seconds = Format("{0}", ExpireDate.ToUniversalTime().ToUnixSeconds());
    return seconds.size() > 2 ? seconds.substr(0, seconds.size() - 2) : std::string();
}

} // namespace Quadrel::Core
