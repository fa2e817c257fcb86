#include "Core/Contexts/CommonContextInitializer.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/Registrations/Registrations.h"

namespace Quadrel::Core {

using namespace Registrations;

CommonContextInitializer::CommonContextInitializer(SceneServices scene) : _scene(std::move(scene)) {}

// Each feature's registrations are in its own file under Registrations/; this file only puts them in order.
std::shared_ptr<Locator>
CommonContextInitializer::Initialize(const std::shared_ptr<IContextInitializer::Master>& master)
{
    const auto common = BindContext(ContextInitializerType::Master, master);
    RegisterFoundations(*common, _scene);
    RegisterModels(*common);
    RegisterPresentation(common);
    RegisterPlatformAndAccount(common);
    RegisterFeatures(common);
    return common;
}

void CommonContextInitializer::RegisterModels(Locator& common)
{
    RegisterRoomModel(common);
    RegisterPlayerModel(common);
    RegisterTableModel(common);
    RegisterLegalModels(common);
    RegisterSettings(common);
    RegisterChat(common);
    RegisterOwnTurnTime(common);
    RegisterServerRestartModel(common);
    RegisterMakerAccountModel(common);
    RegisterInfoBarModel(common);
    RegisterServerMaintenanceModel(common);
    RegisterWheelErrorModel(common);
    // The lists and invitations of the lobby are kept for the whole run, so that a reply that comes while the
    // lobby is being rebuilt still has its model.
    RegisterLeaderboardModels(common);
    RegisterTableInvitationModels(common);
    RegisterFeedbackModel(common);
    RegisterAnnouncementModel(common);
    RegisterAdModels(common);
    RegisterStoreModels(common);
    // Before the friends service, which reads the gift-chip flag through it.
    RegisterPartners(common);
}

void CommonContextInitializer::RegisterPresentation(const std::shared_ptr<Locator>& common)
{
    RegisterScreens(common, _scene.ViewGenerator);
    RegisterCrashReports(*common);
    CountSession(*common);
    RegisterGameServerLink(common);
    RegisterRooms(common);
    RegisterFriends(common);
    RegisterTableInvitations(common);
}

void CommonContextInitializer::RegisterPlatformAndAccount(const std::shared_ptr<Locator>& common)
{
    RegisterAnalytics(common);
    RegisterEventExecutor(*common);
    RegisterSocialNetwork(common);
    RegisterAudio(common, _scene.AudioMixer);
    RegisterGiftsAndAchievements(*common);
    RegisterVibration(*common);
    RegisterAdvertisingIdAuthorization(*common);
    RegisterExperiments(common);
    RegisterPrivacy(common);
    // The token step of a sign-in by e-mail code reads the proven address and its token from this service.
    RegisterEmailSignIn(*common);
    // The web login tells it the reward of an accepted invitation.
    RegisterInvitationLinks(*common);
    RegisterLogin(common);
    RegisterArrivalPopups(common);
    RegisterRateUs(*common);
}

void CommonContextInitializer::RegisterFeatures(const std::shared_ptr<Locator>& common)
{
    RegisterDeepLinksAndNotifications(common);
    RegisterAds(common);
    RegisterLevel(common);
    RegisterProfile(common);
    RegisterVip(common);
    RegisterCurrencyFlyIns(common);
    RegisterRace(common);
    RegisterDailyBonus(*common);
    RegisterUserFeatures(*common);
    RegisterOffers(*common);
    RegisterOfferWall(common);
    RegisterRewardCentre(common);
    RegisterPurchaseFlows(common);
    RegisterWheels(common);
    RegisterVured(*common);
    RegisterTimeBonus(common);
}

} // namespace Quadrel::Core
