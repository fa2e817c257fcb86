#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/SceneWindow.h"
#include "Platform/Quick/StandInAd.h"
#include "Platform/Quick/Views.h"
#include "Runtime/Async.h"
#include "Runtime/SteppedClock.h"
#include "Tools/AdsDebug/AdsDebugScenario.h"
#include "Tools/Board/TableScenario.h"
#include "Tools/Demo/DemoTable.h"
#include "Tools/Developer/DeveloperOverlay.h"
#include "Tools/Friends/FriendsScenario.h"
#include "Tools/Lobby/LobbyScenario.h"
#include "Tools/Login/LoginScenario.h"
#include "Tools/Offers/OffersScenario.h"
#include "Tools/Privacy/PrivacyScenario.h"
#include "Tools/Social/SocialScenario.h"
#include "Tools/Store/StoreScenario.h"
#include "Tools/TablePopups/TablePopupScenario.h"
#include "Tools/Vedozo/VedozoScenario.h"
#include "Tools/Vured/VuredScenario.h"
#include "Tools/Wheel/WheelScenario.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <iostream>

namespace {

using namespace Runtime;

/// A screen to photograph: how to lay it out, and how it is named on disk.
struct Shot
{
    std::string Name;
    std::function<Task<>()> Show;
    /// The window in pixels: 16:9 unless the shot is of another screen shape.
    QSize Size{Platform::SceneWindow::DefaultWidth, Platform::SceneWindow::DefaultHeight};
};

/// The other screen shapes that phones have, at the reference height.
const QSize FourByThree{1000, 750};
const QSize TwentyByNine{1667, 750};
/// The least tall world: wider screens show more felt at the sides, no more height.
const QSize TwoByOne{1500, 750};
/// Windows outside the laid-out shapes, wider than 20:9 and taller than 4:3: the screens keep the nearest laid-out
/// shape, centred, with the felt around it.
const QSize VeryWide{1600, 450};
const QSize Square{1000, 1000};

/// Keeps a scenario for as long as the scene that shows it.
class Keeper final : public Platform::Component
{
public:
    explicit Keeper(std::shared_ptr<Object> kept) : _kept(std::move(kept)) {}

private:
    std::shared_ptr<Object> _kept;
};

Task<> ShowTable(Quadrel::Tools::TableScenarioOptions options = {})
{
    const auto table = New<Quadrel::Tools::TableScenario>(options);
    Platform::Node::Create("Table scenario")->Add<Keeper>(table);
    return table->Show();
}

using VuredKind = Quadrel::Tools::VuredScenario::Kind;

/// The screen as a player sees it in that language.
std::function<Task<>()> InLanguage(std::string language, std::function<Task<>()> show)
{
    return [language = std::move(language), show = std::move(show)] {
        if (!Platform::Find<Platform::Localization>())
            Platform::Provide<Platform::Localization>(
                std::make_shared<Platform::Localization>(Platform::QmlEngine::Assets() / "Texts"));
        Platform::Find<Platform::Localization>()->SetCurrentLanguageCode(language);
        return show();
    };
}

const Shot FixedShots[] = {
    {"demo-table", [] { return Quadrel::Tools::ShowDemoTable(); }},
    {"table", [] { return ShowTable(); }},
    {"table-vured", [] { return ShowTable({.Vured = true}); }},
    {"table-screen-en-2x1", InLanguage("en", [] { return ShowTable({.TablePieces = true}); }), TwoByOne},
    {"table-seat-chat", [] { return ShowTable({.TablePieces = true, .ChatLines = true}); }},
    {"table-seat-chat-4x3", [] { return ShowTable({.TablePieces = true, .ChatLines = true}); }, FourByThree},
    {"table-seat-chat-20x9", [] { return ShowTable({.TablePieces = true, .ChatLines = true}); }, TwentyByNine},
    {"login-first-run", [] { return Quadrel::Core::StartGame(); }},
};

/// The three screen shapes every screen is photographed at, with the suffix of their file names.
const std::pair<const char*, QSize> Shapes[] = {
    {"", {Platform::SceneWindow::DefaultWidth, Platform::SceneWindow::DefaultHeight}},
    {"-4x3", FourByThree},
    {"-20x9", TwentyByNine}};

/// A screen in both languages and at the three screen shapes; `show` lays it out in the language given.
std::vector<Shot> EveryLanguageAndShape(const std::string& name, const std::function<Task<>(const char*)>& show)
{
    std::vector<Shot> shots;
    for (const char* language : {"tr", "en"})
        for (const auto& [shape, size] : Shapes)
            shots.push_back({name + "-" + language + shape,
                             InLanguage(language, [show, language] { return show(language); }), size});
    return shots;
}

/// The table with its own pieces, and the Vured screens and the chest.
std::vector<Shot> TableShots()
{
    using Options = Quadrel::Tools::TableScenarioOptions;
    const std::pair<const char*, Options> tables[] = {
        {"table-screen", {.TablePieces = true}},
        {"table-going-double", {.TablePieces = true, .GoingDouble = true}},
        {"table-menu", {.TablePieces = true, .MenuOpen = true}},
        {"table-spectator", {.TablePieces = true, .Spectator = true}}};
    std::vector<Shot> shots;
    for (const auto& [name, options] : tables)
        for (Shot& shot : EveryLanguageAndShape(name, [options](const char*) { return ShowTable(options); }))
            shots.push_back(std::move(shot));
    const std::pair<const char*, VuredKind> vured[] = {
        {"vured-lobby", VuredKind::Lobby},        {"vured-rules", VuredKind::Rules},
        {"vured-tutorial", VuredKind::Tutorial},  {"vured-table", VuredKind::Table},
        {"vured-end-popup", VuredKind::EndPopup}, {"time-bonus-chest", VuredKind::Chest}};
    for (const auto& [name, kind] : vured)
        for (Shot& shot : EveryLanguageAndShape(name, [kind](const char* language) {
                 const auto scenario = New<Quadrel::Tools::VuredScenario>(kind, language);
                 Platform::Node::Create("Vured scenario")->Add<Keeper>(scenario);
                 return scenario->Show();
             }))
            shots.push_back(std::move(shot));
    return shots;
}

/// Lays out one screen of a scenario.
template <class Scenario> std::function<Task<>()> ScenarioScreen(typename Scenario::Screen screen)
{
    return [screen] {
        const auto scenario = New<Scenario>();
        Platform::Node::Create("Scenario")->Add<Keeper>(scenario);
        return scenario->Show(screen);
    };
}

/// Each screen of a scenario, in both languages and at the three screen shapes.
template <class Scenario>
std::vector<Shot>
EveryLanguageAndShape(std::initializer_list<std::pair<const char*, typename Scenario::Screen>> screens)
{
    std::vector<Shot> shots;
    for (const auto& [name, screen] : screens)
        for (Shot& shot :
             EveryLanguageAndShape(name, [show = ScenarioScreen<Scenario>(screen)](const char*) { return show(); }))
            shots.push_back(std::move(shot));
    return shots;
}

std::vector<Shot> LobbyShots()
{
    using Quadrel::Tools::LobbyScenario;
    return EveryLanguageAndShape<LobbyScenario>(
        {{"lobby-main", LobbyScenario::Screen::Main},
         {"lobby-main-popup", LobbyScenario::Screen::MainWithPopup},
         {"lobby-table-list", LobbyScenario::Screen::TableList},
         {"lobby-table-list-plus", LobbyScenario::Screen::PlusTableList},
         {"lobby-create-table", LobbyScenario::Screen::CreateTable},
         {"lobby-create-plus-table", LobbyScenario::Screen::CreatePlusTable},
         {"lobby-table-filter", LobbyScenario::Screen::TableFilter},
         {"lobby-select-room", LobbyScenario::Screen::SelectRoom},
         {"lobby-select-locked-room", LobbyScenario::Screen::SelectLockedRoom}});
}

std::vector<Shot> LoginShots()
{
    using Quadrel::Tools::LoginScenario;
    return EveryLanguageAndShape<LoginScenario>({{"login", LoginScenario::Screen::Buttons},
                                                 {"login-connecting", LoginScenario::Screen::Connecting},
                                                 {"legal-new-player", LoginScenario::Screen::TermsForANewPlayer},
                                                 {"legal-updated-terms", LoginScenario::Screen::UpdatedTerms},
                                                 {"legal-privacy-notice", LoginScenario::Screen::PrivacyNotice},
                                                 {"login-disconnected", LoginScenario::Screen::Disconnected},
                                                 {"login-failed", LoginScenario::Screen::LoginFailed},
                                                 {"login-forced-update", LoginScenario::Screen::ForcedUpdate},
                                                 {"login-optional-update", LoginScenario::Screen::OptionalUpdate}});
}

std::vector<Shot> SocialShots()
{
    using Quadrel::Tools::SocialScenario;
    return EveryLanguageAndShape<SocialScenario>({{"leaderboard", SocialScenario::Screen::Leaderboard},
                                                  {"leaderboard-in-room", SocialScenario::Screen::LeaderboardInRoom},
                                                  {"ban-chat", SocialScenario::Screen::ChatBan},
                                                  {"ban-account", SocialScenario::Screen::AccountBan},
                                                  {"settings", SocialScenario::Screen::Settings},
                                                  {"feedback", SocialScenario::Screen::Feedback},
                                                  {"weekly-top-lists", SocialScenario::Screen::WeeklyTopLists},
                                                  {"welcome-gift", SocialScenario::Screen::WelcomeGift},
                                                  {"special-day-gift", SocialScenario::Screen::SpecialDayGift},
                                                  {"rate-us", SocialScenario::Screen::RateUs},
                                                  {"last-weeks-winners", SocialScenario::Screen::LastWeeksWinners},
                                                  {"invite-to-table", SocialScenario::Screen::InviteToTable}});
}

std::vector<Shot> FriendsShots()
{
    using Quadrel::Tools::FriendsScenario;
    return EveryLanguageAndShape<FriendsScenario>(
        {{"friends", FriendsScenario::Screen::Friends},
         {"friends-none", FriendsScenario::Screen::FriendsNone},
         {"send-and-collect", FriendsScenario::Screen::SendAndCollect},
         {"friend-request", FriendsScenario::Screen::FriendRequest},
         {"table-invitation", FriendsScenario::Screen::TableInvitation},
         {"invite-friends", FriendsScenario::Screen::InviteFriends},
         {"notification-consent", FriendsScenario::Screen::NotificationConsent},
         {"profile-statistics", FriendsScenario::Screen::ProfileStatistics},
         {"profile-achievements", FriendsScenario::Screen::ProfileAchievements},
         {"profile-gifts", FriendsScenario::Screen::ProfileGifts},
         {"profile-report", FriendsScenario::Screen::ProfileReport},
         {"profile-level", FriendsScenario::Screen::ProfileLevel},
         {"email-login", FriendsScenario::Screen::EmailLogin},
         {"email-code", FriendsScenario::Screen::EmailCode},
         {"email-linking", FriendsScenario::Screen::EmailLinking},
         {"email-linked", FriendsScenario::Screen::EmailLinked},
         {"email-consent", FriendsScenario::Screen::EmailConsent},
         {"email-last-step", FriendsScenario::Screen::EmailLastStep}});
}

std::vector<Shot> StoreShots()
{
    using Quadrel::Tools::StoreScenario;
    return EveryLanguageAndShape<StoreScenario>({{"store-chips", StoreScenario::Screen::Chips},
                                                 {"store-chips-campaign", StoreScenario::Screen::CampaignChips},
                                                 {"store-tickets", StoreScenario::Screen::Tickets},
                                                 {"store-partner-code", StoreScenario::Screen::PartnerCode},
                                                 {"store-cancelled-hint", StoreScenario::Screen::CancelledHint},
                                                 {"vip-center", StoreScenario::Screen::VipCenter},
                                                 {"vip-faq", StoreScenario::Screen::VipFaq},
                                                 {"store-welcome-gift", StoreScenario::Screen::WelcomeGiftOverStore}});
}

std::vector<Shot> OfferShots()
{
    using Quadrel::Tools::OffersScenario;
    return EveryLanguageAndShape<OffersScenario>({{"offer-auto-campaign", OffersScenario::Screen::AutoCampaign},
                                                  {"offer-chip-offer", OffersScenario::Screen::ChipOffer},
                                                  {"offer-special", OffersScenario::Screen::SubPackage},
                                                  {"offer-special-new", OffersScenario::Screen::NewSubPackage},
                                                  {"offer-just-for-you", OffersScenario::Screen::JustForYou},
                                                  {"offer-watch-ad", OffersScenario::Screen::WatchAd},
                                                  {"offer-wall-promotion", OffersScenario::Screen::OfferWallPromo},
                                                  {"level-up-star", OffersScenario::Screen::LevelUpStar},
                                                  {"reward-center", OffersScenario::Screen::RewardCenter}});
}

std::vector<Shot> WheelShots()
{
    using Quadrel::Tools::WheelScenario;
    return EveryLanguageAndShape<WheelScenario>(
        {{"vip-level-up", WheelScenario::Screen::VipLevelUp},
         {"daily-bonus", WheelScenario::Screen::DailyBonus},
         {"daily-bonus-with-offer", WheelScenario::Screen::DailyBonusWithOffer},
         {"daily-bonus-offer", WheelScenario::Screen::DailyBonusOffer},
         {"fortune-wheels", WheelScenario::Screen::WheelList},
         {"fortune-wheel-bought", WheelScenario::Screen::WheelClaim},
         {"fortune-wheel-button-free", WheelScenario::Screen::FreeWheelButton},
         {"fortune-wheel-button-super", WheelScenario::Screen::SuperWheelButton}});
}

std::vector<Shot> PrivacyShots()
{
    using Quadrel::Tools::PrivacyScenario;
    return EveryLanguageAndShape<PrivacyScenario>({{"age-gate", PrivacyScenario::Screen::AgeGateRanges},
                                                   {"age-gate-waiting", PrivacyScenario::Screen::AgeGateWaiting},
                                                   {"video-privacy", PrivacyScenario::Screen::VideoPrivacy},
                                                   {"account-suspended", PrivacyScenario::Screen::Suspended},
                                                   {"account-deletion", PrivacyScenario::Screen::DeleteRequest},
                                                   {"privacy-pin", PrivacyScenario::Screen::PrivacyPin}});
}

/// The table's popups over the dealt table, and the rules screen, in both languages and at the three screen shapes.
std::vector<Shot> TablePopupShots()
{
    using Kind = Quadrel::Tools::TablePopupScenario::Kind;
    const std::pair<const char*, Kind> popups[] = {{"table-end-game-popup", Kind::EndGame},
                                                   {"table-start-game-popup", Kind::StartGame},
                                                   {"table-level-up-popup", Kind::LevelUp},
                                                   {"table-chat", Kind::Chat},
                                                   {"table-chat-spectators", Kind::ChatSpectators},
                                                   {"table-info-bar", Kind::InfoBar},
                                                   {"how-to-play", Kind::Rules},
                                                   {"table-leave-question", Kind::LeaveQuestion},
                                                   {"table-going-double-question", Kind::GoingDoubleQuestion},
                                                   {"table-already-started", Kind::AlreadyStarted},
                                                   {"server-update", Kind::ServerUpdate}};
    std::vector<Shot> shots;
    for (const auto& [name, kind] : popups)
        for (Shot& shot : EveryLanguageAndShape(name, [kind](const char* language) {
                 const auto popup = New<Quadrel::Tools::TablePopupScenario>(kind, language);
                 Platform::Node::Create("Table popup scenario")->Add<Keeper>(popup);
                 return popup->Show();
             }))
            shots.push_back(std::move(shot));
    return shots;
}

/// The race's lobby in each of its states, and each of its popups over it.
std::vector<Shot> VedozoShots()
{
    using Kind = Quadrel::Tools::VedozoScenario::Kind;
    const std::pair<const char*, Kind> screens[] = {{"race-lobby-not-joined", Kind::LobbyNotJoined},
                                                    {"race-lobby-climbing", Kind::LobbyClimbing},
                                                    {"race-lobby-chest", Kind::LobbyChest},
                                                    {"race-lobby-top", Kind::LobbyTop},
                                                    {"race-popup-not-enough-tickets", Kind::NotEnoughTickets},
                                                    {"race-popup-not-enough-chips", Kind::NotEnoughChips},
                                                    {"race-popup-retry", Kind::Retry},
                                                    {"race-popup-insurance-checkpoint", Kind::InsuranceAndCheckpoint},
                                                    {"race-popup-insurance-upgrade", Kind::InsuranceAndUpgrade},
                                                    {"race-popup-insurance-multiplier", Kind::InsuranceAndMultiplier},
                                                    {"race-popup-checkpoint", Kind::Checkpoint},
                                                    {"race-popup-checkpoint-upgrade", Kind::CheckpointUpgrade},
                                                    {"race-popup-multiplier", Kind::Multiplier},
                                                    {"race-popup-claim", Kind::ClaimPrize},
                                                    {"race-popup-claim-or-add", Kind::ClaimOrAddPrize},
                                                    {"race-popup-add-to-final", Kind::AddToFinal},
                                                    {"race-match-making", Kind::MatchMaking},
                                                    {"race-match-found", Kind::OpponentFound},
                                                    {"race-rules", Kind::Rules},
                                                    {"race-tutorial", Kind::Tutorial},
                                                    {"race-game-won", Kind::GameWon},
                                                    {"race-game-lost", Kind::GameLost},
                                                    {"race-announcement", Kind::Announcement}};
    std::vector<Shot> shots;
    for (const auto& [name, kind] : screens)
        for (Shot& shot : EveryLanguageAndShape(name, [kind](const char* language) {
                 const auto scenario = New<Quadrel::Tools::VedozoScenario>(kind, language);
                 Platform::Node::Create("Race scenario")->Add<Keeper>(scenario);
                 return scenario->Show();
             }))
            shots.push_back(std::move(shot));
    return shots;
}

/// The ads debug menu's screens at the three screen shapes; its texts are English in every language.
std::vector<Shot> AdsDebugShots()
{
    std::vector<Shot> shots;
    for (const auto& [name, screen] : Corvane::Ads::DebugMenu::AdsDebugScreens())
        for (const auto& [shape, size] : Shapes)
            shots.push_back(
                {name + shape, [screen] { return Corvane::Ads::DebugMenu::ShowAdsDebugScreen(screen); }, size});
    return shots;
}

/// The desktop's stand-in of a phone's rewarded ad, counting down and then with its close button.
std::vector<Shot> StandInAdShots()
{
    const auto show = []() -> Task<> { co_await Platform::StandInAd::Show(true, [](bool) {}); };
    const auto closable = []() -> Task<> {
        co_await Platform::StandInAd::Show(true, [](bool) {});
        co_await Runtime::Delay(Platform::StandInAd::RewardedLength);
    };
    return {{"stand-in-ad", show},
            {"stand-in-ad-20x9", show, TwentyByNine},
            {"stand-in-ad-4x3", show, FourByThree},
            {"stand-in-ad-closable", closable}};
}

/// A few screens in windows outside the laid-out shapes, in English.
std::vector<Shot> OutsideShapeShots()
{
    using Quadrel::Tools::LobbyScenario;
    using Quadrel::Tools::LoginScenario;
    using Quadrel::Tools::StoreScenario;
    const auto lobby = ScenarioScreen<LobbyScenario>;
    const std::pair<const char*, std::function<Task<>()>> screens[] = {
        {"table-screen-en", [] { return ShowTable({.TablePieces = true}); }},
        {"table-going-double-en", [] { return ShowTable({.TablePieces = true, .GoingDouble = true}); }},
        {"time-bonus-chest-en",
         [] {
             const auto scenario = New<Quadrel::Tools::VuredScenario>(VuredKind::Chest, "en");
             Platform::Node::Create("Vured scenario")->Add<Keeper>(scenario);
             return scenario->Show();
         }},
        {"vured-table-en",
         [] {
             const auto scenario = New<Quadrel::Tools::VuredScenario>(VuredKind::Table, "en");
             Platform::Node::Create("Vured scenario")->Add<Keeper>(scenario);
             return scenario->Show();
         }},
        {"lobby-main-en", lobby(LobbyScenario::Screen::Main)},
        {"lobby-main-popup-en", lobby(LobbyScenario::Screen::MainWithPopup)},
        {"lobby-table-list-en", lobby(LobbyScenario::Screen::TableList)},
        {"lobby-select-room-en", lobby(LobbyScenario::Screen::SelectRoom)},
        {"login-en", ScenarioScreen<LoginScenario>(LoginScenario::Screen::Buttons)},
        {"legal-new-player-en", ScenarioScreen<LoginScenario>(LoginScenario::Screen::TermsForANewPlayer)},
        {"store-chips-en", ScenarioScreen<StoreScenario>(StoreScenario::Screen::Chips)},
        {"table-end-game-popup-en", [] {
             const auto popup =
                 New<Quadrel::Tools::TablePopupScenario>(Quadrel::Tools::TablePopupScenario::Kind::EndGame, "en");
             Platform::Node::Create("Table popup scenario")->Add<Keeper>(popup);
             return popup->Show();
         }}};
    std::vector<Shot> shots;
    for (const auto& [name, show] : screens)
        for (const auto& [shape, size] : {std::pair{"-1600x450", VeryWide}, std::pair{"-1000x1000", Square}})
            shots.push_back({std::string(name) + shape, InLanguage("en", show), size});
    return shots;
}

std::vector<Shot> Shots()
{
    std::vector<Shot> shots(std::begin(FixedShots), std::end(FixedShots));
    for (Shot& shot : OutsideShapeShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : TableShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : LoginShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : LobbyShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : SocialShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : PrivacyShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : FriendsShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : EveryLanguageAndShape("developer-panel",
                                            [](const char*) { return Quadrel::Tools::ShowDeveloperPanel(false); }))
        shots.push_back(std::move(shot));
    for (Shot& shot : EveryLanguageAndShape("developer-feedback",
                                            [](const char*) { return Quadrel::Tools::ShowDeveloperPanel(true); }))
        shots.push_back(std::move(shot));
    for (Shot& shot : StoreShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : OfferShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : WheelShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : TablePopupShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : VedozoShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : AdsDebugShots())
        shots.push_back(std::move(shot));
    for (Shot& shot : StandInAdShots())
        shots.push_back(std::move(shot));
    return shots;
}

/// Enough stepped time for what a screen animates as it opens.
constexpr TimeSpan SettleTime = TimeSpan::FromSeconds(2);
constexpr TimeSpan FrameTime = TimeSpan::FromMilliseconds(1000 / Platform::DesktopSession::FramesPerSecond);
/// Views are compiled on Qt's loader thread, which a stepped frame waits for.
constexpr std::chrono::seconds LoaderLimit{30};
/// A screen that has not loaded after this much stepped time is broken.
constexpr int MaxFrames = 600;

void RunFrames(Platform::DesktopSession& session, SteppedClock& clock, TimeSpan span)
{
    for (TimeSpan passed; passed < span; passed += FrameTime) {
        clock.Advance(FrameTime);
        QCoreApplication::processEvents();
        Platform::WaitForCompiledViews(LoaderLimit);
        session.RunFrame();
    }
}

bool Photograph(const Shot& shot, const std::filesystem::path& folder)
{
    QTemporaryDir data;
    const auto clock = std::make_shared<SteppedClock>();
    Platform::DesktopSession session({.DataFolder = data.path().toStdString()}, clock);
    QQuickWindow& window = session.Window().Window();
    if (window.size() != shot.Size) {
        const QSize before = window.size();
        window.resize(shot.Size);
        // A window that is never shown hears of no resize by itself.
        QResizeEvent resized(shot.Size, before);
        QCoreApplication::sendEvent(&window, &resized);
    }
    const Task<> shown = shot.Show();
    for (int frame = 0; frame < MaxFrames && !shown.IsCompleted(); ++frame)
        RunFrames(session, *clock, FrameTime);
    if (!shown.IsSucceeded()) {
        std::cerr << shot.Name << ": the screen did not open: "
                  << (shown.IsFaulted() ? Describe(shown.Error()) : std::string("it never finished loading")) << "\n";
        return false;
    }
    RunFrames(session, *clock, SettleTime);
    const auto file = folder / (shot.Name + ".png");
    if (!session.Window().Grab().save(QString::fromStdString(file.string()))) {
        std::cerr << "Cannot write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: quadrel-screenshots DIR [NAME-PREFIX]\n";
        return 2;
    }
    // A prefix renders only the shots whose names start with it.
    const std::string only = argc == 3 ? argv[2] : "";
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool allWritten = true;
    for (const Shot& shot : Shots()) {
        if (!shot.Name.starts_with(only))
            continue;
        try {
            allWritten = Photograph(shot, folder) && allWritten;
        } catch (const std::exception& failure) {
            std::cerr << shot.Name << ": " << failure.what() << "\n";
            allWritten = false;
        }
    }
    return allWritten ? 0 : 1;
}
