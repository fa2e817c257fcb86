#pragma once

#include "Core/Contexts/CommonContextInitializer.h"

#include <memory>
#include <string>
#include <vector>

/// Each feature's part of the composition root, one file a feature beside this header (the store's in
/// `StoreRegistration.cpp`). `CommonContextInitializer` calls them in a dependency order: what a constructor looks up
/// is registered by a call above it, so a feature whose parts are needed at different moments has a function for each.
namespace Quadrel::Core::Registrations {

using Locator = IContextInitializer::Locator;

// The shared floors (FoundationsRegistration.cpp): the JSON mapper, timers, the device, the preferences, the maker's
// kit, the remote logger and the web API; the player's own model; the queue of operations and the frame-time logger.
void RegisterFoundations(Locator& common, const SceneServices& scene);
void RegisterPlayerModel(Locator& common);
void RegisterEventExecutor(Locator& common);
/// An address as the settings give it, without the slashes at its end.
std::string WithoutTrailingSlash(std::string url);

// Screens (ScreensRegistration.cpp): the theme, the view generator over it, the loading overlay and the transitions.
void RegisterScreens(const std::shared_ptr<Locator>& common, const std::shared_ptr<IViewGenerator>& views);
// The game server's link and its session (ConnectionRegistration.cpp).
void RegisterGameServerLink(const std::shared_ptr<Locator>& common);
// Crash reports (CrashReportsRegistration.cpp), with the game's log lines as their breadcrumbs.
void RegisterCrashReports(Locator& common);
// Analytics and attribution (AnalyticsRegistration.cpp), with the device's ids and the performance tier that every
// record carries, and the count of this build's first starts.
void RegisterAnalytics(const std::shared_ptr<Locator>& common);
void RegisterAdvertisingIdAuthorization(Locator& common);
void CountSession(Locator& common);
// Experiments (ExperimentsRegistration.cpp): the experiment service, and the features that take their settings from its
// answers.
void RegisterExperiments(const std::shared_ptr<Locator>& common);
// Privacy (PrivacyRegistration.cpp): the privacy state, the video-privacy consent, the age gate and the sign-in's wait
// for them.
void RegisterPrivacy(const std::shared_ptr<Locator>& common);

// Sign-in (SignInRegistration.cpp): the maker's account, and the login service over the sign-in chain, once everything
// the chain uses is registered.
void RegisterMakerAccountModel(Locator& common);
void RegisterLogin(const std::shared_ptr<Locator>& common);
/// The fetches that run beside the connection after each web login.
std::vector<LoginEvent::Fetch> LoginFetches(const std::shared_ptr<Locator>& common);
// The social network's and the other platform's sign-in (SocialSignInRegistration.cpp).
void RegisterSocialNetwork(const std::shared_ptr<Locator>& common);
// E-mail (EmailRegistration.cpp): the sign-in by a mailed code, and the linking of an address to an account.
void RegisterEmailSignIn(Locator& common);
// Legal (LegalRegistration.cpp): the terms and the privacy policy, and a banned or deleted account's notice.
void RegisterLegalModels(Locator& common);

// The lobby (LobbyRegistration.cpp): the current room, the rooms, and the popups that come one after another on
// arrival.
void RegisterRoomModel(Locator& common);
void RegisterRooms(const std::shared_ptr<Locator>& common);
void RegisterArrivalPopups(const std::shared_ptr<Locator>& common);
// The table (TableRegistration.cpp): the hand being played, the time left of the player's own turn, and the table's
// info bar.
void RegisterTableModel(Locator& common);
void RegisterOwnTurnTime(Locator& common);
void RegisterInfoBarModel(Locator& common);
// Chat (ChatRegistration.cpp).
void RegisterChat(Locator& common);
// The server's restart and maintenance notices (ServerNoticesRegistration.cpp).
void RegisterServerRestartModel(Locator& common);
void RegisterServerMaintenanceModel(Locator& common);
// Settings (SettingsRegistration.cpp): the settings with the texts' language, and the vibration that they switch.
void RegisterSettings(Locator& common);
void RegisterVibration(Locator& common);
// Sound (AudioRegistration.cpp), where the scene has a mixer.
void RegisterAudio(const std::shared_ptr<Locator>& common, const std::shared_ptr<Engine::IAudioMixerService>& mixer);
// The weekly top lists (LeaderboardsRegistration.cpp).
void RegisterLeaderboardModels(Locator& common);
// Invitations to a table (TableInvitationsRegistration.cpp).
void RegisterTableInvitationModels(Locator& common);
void RegisterTableInvitations(const std::shared_ptr<Locator>& common);
// Friends (FriendsRegistration.cpp): the friends list with its chip gifts, and the invitation links that are shared.
void RegisterFriends(const std::shared_ptr<Locator>& common);
void RegisterInvitationLinks(Locator& common);
// Feedback (FeedbackRegistration.cpp).
void RegisterFeedbackModel(Locator& common);
// Announcements (AnnouncementsRegistration.cpp).
void RegisterAnnouncementModel(Locator& common);
// The rating prompt (RateUsRegistration.cpp).
void RegisterRateUs(Locator& common);
// The profile (ProfileRegistration.cpp): the gifts' and achievements' texts and pictures, and the profile service.
void RegisterGiftsAndAchievements(Locator& common);
void RegisterProfile(const std::shared_ptr<Locator>& common);
// The level (LevelRegistration.cpp).
void RegisterLevel(const std::shared_ptr<Locator>& common);
// The top bar's fly-ins of chips and tickets (TopBarRegistration.cpp).
void RegisterCurrencyFlyIns(const std::shared_ptr<Locator>& common);

// The store (StoreRegistration.cpp): its models, the purchases through the billing library, the partner codes of its
// partner tabs, the catalogue's fetches and the purchase flows.
void RegisterStoreModels(Locator& common);
void RegisterBilling(Locator& common);
void RegisterPartners(Locator& common);
/// The catalogue and the payment summary that the sign-in fetches before connecting.
std::vector<LoginEvent::Fetch> StoreFetches(const std::shared_ptr<Locator>& common);
void RegisterPurchaseFlows(const std::shared_ptr<Locator>& common);
// VIP (VipRegistration.cpp).
void RegisterVip(const std::shared_ptr<Locator>& common);
// The race (RaceRegistration.cpp): the ladder tournament's service.
void RegisterRace(const std::shared_ptr<Locator>& common);
// The daily bonus (DailyBonusRegistration.cpp).
void RegisterDailyBonus(Locator& common);
// The features that the server switches for the player (UserFeaturesRegistration.cpp).
void RegisterUserFeatures(Locator& common);
// Offers (OffersRegistration.cpp): the sales campaigns and the popups already shown.
void RegisterOffers(Locator& common);
// The offer wall (OfferWallRegistration.cpp).
void RegisterOfferWall(const std::shared_ptr<Locator>& common);
// The reward centre (RewardCentreRegistration.cpp).
void RegisterRewardCentre(const std::shared_ptr<Locator>& common);
// The fortune wheels (WheelsRegistration.cpp): their error texts, and the wheels' service with its bought spins.
void RegisterWheelErrorModel(Locator& common);
void RegisterWheels(const std::shared_ptr<Locator>& common);
// Ads (AdsRegistration.cpp): the ad slots' models, and the ad service with the ads SDK's consent set-up and the
// interstitial rules over it.
void RegisterAdModels(Locator& common);
void RegisterAds(const std::shared_ptr<Locator>& common);
// The Vured mode (VuredRegistration.cpp): its model, tile rules and schedule, which the sign-in fills.
void RegisterVured(Locator& common);
// The time chest (TimeBonusRegistration.cpp): the chest's manager, which makes the chest of each table.
void RegisterTimeBonus(const std::shared_ptr<Locator>& common);
// Links into the game and notifications (DeepLinksAndNotificationsRegistration.cpp).
void RegisterDeepLinksAndNotifications(const std::shared_ptr<Locator>& common);

} // namespace Quadrel::Core::Registrations
