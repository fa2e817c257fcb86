/*
 * Builds the list of screens to photograph and runs one of them at a time to the moment of its
 * picture. A Shot pairs a name with a function that lays the screen out, and the builders wrap
 * such functions in layers: the scenario inside, the menu's frame around it, the language
 * outermost. Nothing is laid out while the list is built; ShotStage starts a desktop session,
 * sizes its window, calls the shot's function and steps a clock of its own frame by frame until
 * the screen has loaded and settled. Scenarios are owned by nodes of the scene, so they last as
 * long as the scene does.
 */
#include "Tools/Screenshots/Shots/Shots.h"

#include "Core/View/Concrete/Game/InfoBar/InfoBarView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Startup/GameScene.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/SceneWindow.h"
#include "Platform/Quick/StandInAd.h"
#include "Platform/Quick/StandInPurchaseSheet.h"
#include "Platform/Quick/Views.h"
#include "Runtime/Async.h"
#include "Runtime/SteppedClock.h"
#include "Tools/AdsDebug/AdsDebugScenario.h"
#include "Tools/Board/TableScenario.h"
#include "Tools/Composition/MenuFrame.h"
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

#include <QCoreApplication>
#include <QResizeEvent>

#include <optional>
#include <tuple>

namespace Quadrel::Tools {

namespace {

using namespace Runtime;

// The step by which ShotStage::Run moves the clock before it runs a session frame. At 50 frames a
// second it would be 20 milliseconds, and MaxFrames would then allow 12 seconds of stepped time.
constexpr TimeSpan FrameTime = TimeSpan::FromMilliseconds(1000 / Platform::DesktopSession::FramesPerSecond);
/// Views are compiled on Qt's loader thread, which a stepped frame waits for.
constexpr std::chrono::seconds LoaderLimit{30};
/// A screen that has not loaded after this many frames is broken.
constexpr int MaxFrames = 600;

/// The other screen shapes that phones have, at the reference height.
const QSize FourByThree{1000, 750};
// 750 * 20 / 9 is 1666.7, rounded up to a whole pixel.
const QSize TwentyByNine{1667, 750};
/// The least tall world: wider screens show more felt at the sides, no more height.
const QSize TwoByOne{1500, 750};
/// Windows outside the laid-out shapes, wider than 20:9 and taller than 4:3: the screens keep the nearest laid-out
/// shape, centred, with the felt around it.
const QSize VeryWide{1600, 450};
// The ratio here is 1.0 against 1.33 for 4:3, and 1600 by 450 is about 3.56 against 2.22 for 20:9,
// so the two sizes fall outside the range on opposite sides.
const QSize Square{1000, 1000};

/// Keeps a scenario for as long as the scene that shows it.
class Keeper final : public Platform::Component
{
public:
    // Takes a share of the ownership of any Runtime object, so one component serves all the
    // scenario types and the menu's frame.
    explicit Keeper(std::shared_ptr<Object> kept) : _kept(std::move(kept)) {}

private:
    // Never read: holding the pointer is the whole work of the component, and its destruction
    // gives the share up.
    std::shared_ptr<Object> _kept;
};

// Starts the table scenario and returns its task without waiting for it. The other functions that
// lay out a scenario follow the same three steps: make it, hand it to a Keeper, return what Show
// gives.
Task<> ShowTable(TableScenarioOptions options = {})
{
    // The local pointer ends with this function, long before the picture is taken; from then on
    // the Keeper on the node holds the scenario. It is attached before Show is called, so the
    // scenario has its owner in the scene from the start.
    const auto table = New<TableScenario>(options);
    Platform::Node::Create("Table scenario")->Add<Keeper>(table);
    return table->Show();
}

using VuredKind = VuredScenario::Kind;

/// The screen as a player sees it in that language.
std::function<Task<>()> InLanguage(std::string language, std::function<Task<>()> show)
{
    // The work waits until the shot is run, because the Localization belongs to the services of
    // the session that is running then. The captures are copied and left unchanged, so the
    // function can be called again.
    return [language = std::move(language), show = std::move(show)] {
        if (!Platform::Find<Platform::Localization>())
            Platform::Provide<Platform::Localization>(
                std::make_shared<Platform::Localization>(Platform::QmlEngine::Assets() / "Texts"));
        // The language has to be set before the screen is laid out, since a scenario may read its
        // texts while it fills its views. A scenario that provides a Localization only when none
        // is there, as PrivacyScenario does, then finds this one with its language.
        Platform::Find<Platform::Localization>()->SetCurrentLanguageCode(language);
        return show();
    };
}

/// What the running game lays over and beside a screen: nothing (a screen of the sign-in or of the table, which
/// compose their own), or the menu's frame.
using Framing = std::optional<MenuFrame::Options>;
// An empty Framing makes Framed hand the screen back unchanged, and EveryLanguageAndShape then
// leaves out the extra picture without a frame.
const Framing Alone = std::nullopt;
/// A page or screen of the menu: the top bar and the info bar over it.
const Framing InMenu = MenuFrame::Options{};
/// A popup that the menu opens over its main screen.
const Framing OverMain = MenuFrame::Options{.MainBeneath = true};
/// The race lobby and what opens over it: the top bar in the race's layout.
const Framing OverRace = MenuFrame::Options{.RaceLobby = true};

/// The screen with what the game lays over and beside it.
std::function<Task<>()> Framed(Framing framing, std::function<Task<>()> show)
{
    // Without a frame there is nothing to add, so the caller gets its own function back and no
    // coroutine is put around it.
    if (!framing)
        return show;
    // The captures of a coroutine lambda live in the function object and not in the coroutine's
    // frame. Both are read here after the coroutine may have been suspended, so the function has
    // to outlive the task that it returns.
    return [options = *framing, show = std::move(show)]() -> Task<> {
        const auto frame = New<MenuFrame>(options);
        Platform::Node::Create("Menu frame")->Add<Keeper>(frame);
        // The frame is complete before the screen begins, so a failure of the frame ends the task
        // and the screen is never started.
        co_await frame->Show();
        co_await show();
    };
}

// Shots with names and sizes of their own, outside the pattern of languages and shapes. An entry
// without a size takes the default of Shot, and one without InLanguage sets no language. The sizes
// used here must stay defined further up: objects of one file are initialised from top to bottom.
const Shot FixedShots[] = {
    {"demo-table", [] { return ShowDemoTable(); }},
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

/// A screen in both languages and at the three screen shapes, framed as the game frames it; `show` lays it out in
/// the language given. A framed screen is also drawn alone, at the first shape.
std::vector<Shot> EveryLanguageAndShape(const std::string& name, const std::function<Task<>(const char*)>& show,
                                        Framing framing = Alone)
{
    // With a frame a screen gives 2 * (3 + 1) = 8 shots, without one 2 * 3 = 6. For "lobby-main"
    // these are "lobby-main-tr", "lobby-main-tr-4x3", "lobby-main-tr-20x9" and
    // "lobby-main-tr-alone", and then the same four with "en".
    std::vector<Shot> shots;
    for (const char* language : {"tr", "en"}) {
        // Copies `show`, because the shots are run long after this call has returned. The language
        // is a pointer to a string literal, which lasts as long as the program.
        const auto screen = [show, language] { return show(language); };
        for (const auto& [shape, size] : Shapes)
            shots.push_back({name + "-" + language + shape, InLanguage(language, Framed(framing, screen)), size});
        if (framing)
            shots.push_back({name + "-" + language + "-alone", InLanguage(language, screen), Shapes[0].second});
    }
    // The order is fixed, Turkish first and the first shape before the others, so the list comes
    // out the same on each run.
    return shots;
}

/// A screen of a scenario and how the game frames it.
template <class Screen> struct ScreenShot
{
    // The fields are unpacked by position in EveryLanguageAndShape, so their order matters there
    // as well as in the lists that fill them.
    const char* Name;
    Screen Kind;
    // An entry that gives just a name and a screen is therefore photographed without a frame.
    Framing Frame = Alone;
};

/// The table with its own pieces, and the Vured screens and the chest.
std::vector<Shot> TableShots()
{
    using Options = TableScenarioOptions;
    // None of these has a menu frame, so the four give 4 * 6 = 24 shots.
    const std::pair<const char*, Options> tables[] = {
        {"table-screen", {.TablePieces = true}},
        {"table-going-double", {.TablePieces = true, .GoingDouble = true}},
        {"table-menu", {.TablePieces = true, .MenuOpen = true}},
        {"table-spectator", {.TablePieces = true, .Spectator = true}}};
    std::vector<Shot> shots;
    // The vector that the call returns lives until its loop ends, so its shots can be moved out of
    // it one by one. The same pattern is used wherever lists are joined below.
    for (const auto& [name, options] : tables)
        for (Shot& shot : EveryLanguageAndShape(name, [options](const char*) { return ShowTable(options); }))
            shots.push_back(std::move(shot));
    const std::pair<const char*, VuredKind> vured[] = {
        {"vured-lobby", VuredKind::Lobby},        {"vured-rules", VuredKind::Rules},
        {"vured-tutorial", VuredKind::Tutorial},  {"vured-table", VuredKind::Table},
        {"vured-end-popup", VuredKind::EndPopup}, {"time-bonus-chest", VuredKind::Chest}};
    // Three of the six are framed and three are not, which gives 3 * 8 + 3 * 6 = 42 shots.
    for (const auto& [name, kind] : vured) {
        // The mode's lobby and its pages are the menu's; its table and the chest are the table's.
        const bool inMenu = kind == VuredKind::Lobby || kind == VuredKind::Rules || kind == VuredKind::Tutorial;
        for (Shot& shot : EveryLanguageAndShape(
                 name,
                 [kind](const char* language) {
                     // This scenario is told the language itself, besides the Localization that
                     // InLanguage has set by then.
                     const auto scenario = New<VuredScenario>(kind, language);
                     Platform::Node::Create("Vured scenario")->Add<Keeper>(scenario);
                     return scenario->Show();
                 },
                 inMenu ? InMenu : Alone))
            shots.push_back(std::move(shot));
    }
    return shots;
}

/// Lays out one screen of a scenario.
template <class Scenario> std::function<Task<>()> ScenarioScreen(typename Scenario::Screen screen)
{
    // A new scenario is made on each call. The function can therefore be copied into several
    // shots, of different languages and shapes, and no two of them share a view.
    return [screen] {
        const auto scenario = New<Scenario>();
        Platform::Node::Create("Scenario")->Add<Keeper>(scenario);
        return scenario->Show(screen);
    };
}

/// Each screen of a scenario, in both languages and at the three screen shapes, framed as the game frames it.
template <class Scenario>
std::vector<Shot> EveryLanguageAndShape(std::initializer_list<ScreenShot<typename Scenario::Screen>> screens)
{
    std::vector<Shot> shots;
    // The inner call has three arguments and no scenario type, so it goes to the plain function of
    // the same name and does not call this template again. The language passed to the lambda goes
    // unused: InLanguage has set it before the scenario is made.
    for (const auto& [name, screen, framing] : screens)
        for (Shot& shot : EveryLanguageAndShape(
                 name, [show = ScenarioScreen<Scenario>(screen)](const char*) { return show(); }, framing))
            shots.push_back(std::move(shot));
    return shots;
}

std::vector<Shot> LobbyShots()
{
    // All ten lie in the menu's frame, which makes 10 * 8 = 80 shots.
    return EveryLanguageAndShape<LobbyScenario>(
        {{"lobby-main", LobbyScenario::Screen::Main, InMenu},
         {"lobby-main-scrolled", LobbyScenario::Screen::MainScrolled, InMenu},
         {"lobby-main-popup", LobbyScenario::Screen::MainWithPopup, InMenu},
         {"lobby-table-list", LobbyScenario::Screen::TableList, InMenu},
         {"lobby-table-list-plus", LobbyScenario::Screen::PlusTableList, InMenu},
         {"lobby-create-table", LobbyScenario::Screen::CreateTable, InMenu},
         {"lobby-create-plus-table", LobbyScenario::Screen::CreatePlusTable, InMenu},
         {"lobby-table-filter", LobbyScenario::Screen::TableFilter, InMenu},
         {"lobby-select-room", LobbyScenario::Screen::SelectRoom, InMenu},
         {"lobby-select-locked-room", LobbyScenario::Screen::SelectLockedRoom, InMenu}});
}

std::vector<Shot> LoginShots()
{
    // No entry names a framing, so the nine screens of the sign-in stand alone and give 9 * 6 = 54
    // shots.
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
    // The framing follows what the screen is: pages such as the settings get the bars of the menu,
    // popups get its main screen beneath them as well. The invitation to a table is the one entry
    // without a frame, so the twelve give 11 * 8 + 6 = 94 shots.
    return EveryLanguageAndShape<SocialScenario>(
        {{"leaderboard", SocialScenario::Screen::Leaderboard, OverMain},
         {"leaderboard-in-room", SocialScenario::Screen::LeaderboardInRoom, OverMain},
         {"ban-chat", SocialScenario::Screen::ChatBan, OverMain},
         {"ban-account", SocialScenario::Screen::AccountBan, OverMain},
         {"settings", SocialScenario::Screen::Settings, InMenu},
         {"feedback", SocialScenario::Screen::Feedback, InMenu},
         {"weekly-top-lists", SocialScenario::Screen::WeeklyTopLists, InMenu},
         {"welcome-gift", SocialScenario::Screen::WelcomeGift, OverMain},
         {"special-day-gift", SocialScenario::Screen::SpecialDayGift, OverMain},
         {"rate-us", SocialScenario::Screen::RateUs, OverMain},
         {"last-weeks-winners", SocialScenario::Screen::LastWeeksWinners, OverMain},
         {"invite-to-table", SocialScenario::Screen::InviteToTable}});
}

std::vector<Shot> FriendsShots()
{
    // The friends list appears with two framings: over the main screen, and as "friends-in-room"
    // with the menu's bars but no main screen beneath. The profile's pages are framed like the
    // latter. All 21 entries have a frame and give 168 shots.
    return EveryLanguageAndShape<FriendsScenario>(
        {{"friends", FriendsScenario::Screen::Friends, OverMain},
         {"friends-in-room", FriendsScenario::Screen::FriendsInRoom, InMenu},
         {"friends-none", FriendsScenario::Screen::FriendsNone, OverMain},
         {"friends-asking-permission", FriendsScenario::Screen::FriendsAskingPermission, OverMain},
         {"friends-none-asking-permission", FriendsScenario::Screen::FriendsNoneAskingPermission, OverMain},
         {"send-and-collect", FriendsScenario::Screen::SendAndCollect, OverMain},
         {"friend-request", FriendsScenario::Screen::FriendRequest, OverMain},
         {"table-invitation", FriendsScenario::Screen::TableInvitation, OverMain},
         {"invite-friends", FriendsScenario::Screen::InviteFriends, OverMain},
         {"notification-consent", FriendsScenario::Screen::NotificationConsent, OverMain},
         {"profile-statistics", FriendsScenario::Screen::ProfileStatistics, InMenu},
         {"profile-achievements", FriendsScenario::Screen::ProfileAchievements, InMenu},
         {"profile-gifts", FriendsScenario::Screen::ProfileGifts, InMenu},
         {"profile-report", FriendsScenario::Screen::ProfileReport, InMenu},
         {"profile-level", FriendsScenario::Screen::ProfileLevel, InMenu},
         {"email-login", FriendsScenario::Screen::EmailLogin, OverMain},
         {"email-code", FriendsScenario::Screen::EmailCode, OverMain},
         {"email-linking", FriendsScenario::Screen::EmailLinking, OverMain},
         {"email-linked", FriendsScenario::Screen::EmailLinked, OverMain},
         {"email-consent", FriendsScenario::Screen::EmailConsent, OverMain},
         {"email-last-step", FriendsScenario::Screen::EmailLastStep, OverMain}});
}

std::vector<Shot> StoreShots()
{
    // The welcome gift is framed with the bars alone, unlike the one among the social screens,
    // because here it lies over the store and not over the main screen.
    return EveryLanguageAndShape<StoreScenario>(
        {{"store-chips", StoreScenario::Screen::Chips, InMenu},
         {"store-chips-campaign", StoreScenario::Screen::CampaignChips, InMenu},
         {"store-tickets", StoreScenario::Screen::Tickets, InMenu},
         {"store-partner-code", StoreScenario::Screen::PartnerCode, InMenu},
         {"store-partner-code-accepted", StoreScenario::Screen::PartnerCodeAccepted, InMenu},
         {"store-cancelled-hint", StoreScenario::Screen::CancelledHint, InMenu},
         {"vip-center", StoreScenario::Screen::VipCenter, InMenu},
         {"vip-faq", StoreScenario::Screen::VipFaq, InMenu},
         {"store-welcome-gift", StoreScenario::Screen::WelcomeGiftOverStore, InMenu}});
}

std::vector<Shot> OfferShots()
{
    // All nine are laid over the main screen, which makes 9 * 8 = 72 shots.
    return EveryLanguageAndShape<OffersScenario>(
        {{"offer-auto-campaign", OffersScenario::Screen::AutoCampaign, OverMain},
         {"offer-chip-offer", OffersScenario::Screen::ChipOffer, OverMain},
         {"offer-special", OffersScenario::Screen::SubPackage, OverMain},
         {"offer-special-new", OffersScenario::Screen::NewSubPackage, OverMain},
         {"offer-just-for-you", OffersScenario::Screen::JustForYou, OverMain},
         {"offer-watch-ad", OffersScenario::Screen::WatchAd, OverMain},
         {"offer-wall-promotion", OffersScenario::Screen::OfferWallPromo, OverMain},
         {"level-up-star", OffersScenario::Screen::LevelUpStar, OverMain},
         {"reward-center", OffersScenario::Screen::RewardCenter, OverMain}});
}

std::vector<Shot> WheelShots()
{
    // The last two are buttons and not popups, so they have no framing: 6 * 8 + 2 * 6 = 60 shots.
    return EveryLanguageAndShape<WheelScenario>(
        {{"vip-level-up", WheelScenario::Screen::VipLevelUp, OverMain},
         {"daily-bonus", WheelScenario::Screen::DailyBonus, OverMain},
         {"daily-bonus-with-offer", WheelScenario::Screen::DailyBonusWithOffer, OverMain},
         {"daily-bonus-offer", WheelScenario::Screen::DailyBonusOffer, OverMain},
         {"fortune-wheels", WheelScenario::Screen::WheelList, OverMain},
         {"fortune-wheel-bought", WheelScenario::Screen::WheelClaim, OverMain},
         {"fortune-wheel-button-free", WheelScenario::Screen::FreeWheelButton},
         {"fortune-wheel-button-super", WheelScenario::Screen::SuperWheelButton}});
}

std::vector<Shot> PrivacyShots()
{
    // These belong to the sign-in, where there is no menu yet, so none is framed and the six give
    // 36 shots. Each shot makes its own PrivacyScenario, whose Show loads the view of that one
    // screen.
    return EveryLanguageAndShape<PrivacyScenario>({{"age-gate", PrivacyScenario::Screen::AgeGateRanges},
                                                   {"age-gate-waiting", PrivacyScenario::Screen::AgeGateWaiting},
                                                   {"video-privacy", PrivacyScenario::Screen::VideoPrivacy},
                                                   {"account-suspended", PrivacyScenario::Screen::Suspended},
                                                   {"account-deletion", PrivacyScenario::Screen::DeleteRequest},
                                                   {"privacy-pin", PrivacyScenario::Screen::PrivacyPin}});
}

/// A table popup over the dealt table, in that language.
Task<> ShowTablePopup(TablePopupScenario::Kind kind, const char* language)
{
    // Both the shots of all shapes and the ones in odd windows come through here, so the popup has
    // its Keeper in either case.
    const auto popup = New<TablePopupScenario>(kind, language);
    Platform::Node::Create("Table popup scenario")->Add<Keeper>(popup);
    return popup->Show();
}

/// The table's popups over the dealt table, and the rules screen, in both languages and at the three screen shapes.
std::vector<Shot> TablePopupShots()
{
    using Kind = TablePopupScenario::Kind;
    // The 14 kinds give 14 * 6 = 84 shots, and the two caught moving below add 12.
    const std::pair<const char*, Kind> popups[] = {{"table-end-game-popup", Kind::EndGame},
                                                   {"table-end-game-viewing-table", Kind::EndGameViewingTable},
                                                   {"table-start-game-popup", Kind::StartGame},
                                                   {"table-level-up-popup", Kind::LevelUp},
                                                   {"table-chat", Kind::Chat},
                                                   {"table-chat-phrases", Kind::ChatPhrases},
                                                   {"table-chat-spectators", Kind::ChatSpectators},
                                                   {"table-info-bar", Kind::InfoBar},
                                                   {"how-to-play", Kind::Rules},
                                                   {"how-to-play-fourth-page", Kind::RulesFourthPage},
                                                   {"table-leave-question", Kind::LeaveQuestion},
                                                   {"table-going-double-question", Kind::GoingDoubleQuestion},
                                                   {"table-already-started", Kind::AlreadyStarted},
                                                   {"server-update", Kind::ServerUpdate}};
    std::vector<Shot> shots;
    for (const auto& [name, kind] : popups)
        for (Shot& shot :
             EveryLanguageAndShape(name, [kind](const char* language) { return ShowTablePopup(kind, language); }))
            shots.push_back(std::move(shot));
    // Caught moving: the toast halfway in, fading as it slides, and the pre-game popup halfway through the fade of
    // its closing, with the stake and safe it had.
    const std::tuple<const char*, Kind, TimeSpan> moving[] = {
        {"table-info-bar-sliding", Kind::InfoBar, Core::InfoBarView::SlideDuration / 2},
        {"table-start-game-popup-closing", Kind::StartGameClosing, Core::MonoView::FadeDuration / 2}};
    // The moments are half of the durations that the views themselves declare, so they move along
    // when a duration changes.
    for (const auto& [name, kind, settle] : moving)
        for (Shot& shot :
             EveryLanguageAndShape(name, [kind](const char* language) { return ShowTablePopup(kind, language); })) {
            // Takes the place of the usual settling time, which would let the movement end before
            // the picture. It counts from the frame in which the task of Show was seen to be
            // complete.
            shot.Settle = settle;
            shots.push_back(std::move(shot));
        }
    return shots;
}

/// The race's lobby in each of its states, each of its popups over it, and the race's table.
std::vector<Shot> VedozoShots()
{
    using Kind = VedozoScenario::Kind;
    // The list holds 26 kinds. Four at the table have no frame and 22 have one, so they give 4 * 6
    // + 22 * 8 = 200 shots, and the final prize adds 8.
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
                                                    {"race-tutorial-last-page", Kind::TutorialLastPage},
                                                    {"race-table", Kind::Table},
                                                    {"race-table-menu", Kind::TableMenu},
                                                    {"race-game-won", Kind::GameWon},
                                                    {"race-game-lost", Kind::GameLost},
                                                    {"race-announcement", Kind::Announcement}};
    std::vector<Shot> shots;
    for (const auto& [name, kind] : screens) {
        // The race's table, and the end of a game over it, compose their own; the invitation to the race lies over
        // the main screen, and the rest over the race lobby.
        const bool atTable =
            kind == Kind::Table || kind == Kind::TableMenu || kind == Kind::GameWon || kind == Kind::GameLost;
        // GameWon gets no frame, Announcement gets the main screen beneath it, and a kind named in
        // neither test, such as Retry, gets the race's frame. A new kind falls into that last case
        // unless it is added to a test.
        const Framing framing = atTable ? Alone : kind == Kind::Announcement ? OverMain : OverRace;
        for (Shot& shot : EveryLanguageAndShape(
                 name,
                 [kind](const char* language) {
                     // Made inside the lambda, so that the scenario comes into being in the
                     // running session and after the language has been set.
                     const auto scenario = New<VedozoScenario>(kind, language);
                     Platform::Node::Create("Race scenario")->Add<Keeper>(scenario);
                     return scenario->Show();
                 },
                 framing))
            shots.push_back(std::move(shot));
    }
    // Caught moving: the final chest grown in the middle of the screen and pouring its coins.
    constexpr TimeSpan pouring = Core::VedozoLobbyView::FinalPause + Core::VedozoLobbyView::FinalSlide +
                                 Core::VedozoLobbyView::FinalMove + Core::VedozoLobbyView::FinalGrow +
                                 Core::VedozoLobbyView::CoinsWait + TimeSpan::FromSeconds(1);
    for (Shot& shot : EveryLanguageAndShape(
             "race-final-prize",
             [](const char* language) {
                 const auto scenario = New<VedozoScenario>(VedozoScenario::Kind::FinalPrize, language);
                 Platform::Node::Create("Race scenario")->Add<Keeper>(scenario);
                 return scenario->Show();
             },
             OverRace)) {
        // The sum of five stage lengths of the view and one second more. A change to one of those
        // constants in the view shifts this moment with it.
        shot.Settle = pouring;
        shots.push_back(std::move(shot));
    }
    return shots;
}

/// The ads debug menu's screens at the three screen shapes; its texts are English in every language.
std::vector<Shot> AdsDebugShots()
{
    std::vector<Shot> shots;
    // No language is set and none appears in the name, so a screen gives three shots and not six.
    for (const auto& [name, screen] : Corvane::Ads::DebugMenu::AdsDebugScreens())
        for (const auto& [shape, size] : Shapes)
            shots.push_back(
                {name + shape, [screen] { return Corvane::Ads::DebugMenu::ShowAdsDebugScreen(screen); }, size});
    return shots;
}

/// The desktop's stand-in of a phone's rewarded ad, counting down and then with its close button, and its stand-in
/// offer wall.
std::vector<Shot> StandInAdShots()
{
    const auto show = []() -> Task<> { co_await Platform::StandInAd::Show(true, [](bool) {}); };
    const auto closable = []() -> Task<> {
        co_await Platform::StandInAd::Show(true, [](bool) {});
        // The wait is part of the task, so its frames count towards MaxFrames. The rewarded length
        // has to fit into those 600 frames, or the shot is reported as one that never finished
        // loading.
        co_await Runtime::Delay(Platform::StandInAd::RewardedLength);
    };
    const auto wall = []() -> Task<> { co_await Platform::StandInAd::ShowOfferWall([](bool) {}); };
    // Listed by hand: the closable ad is taken at the default size alone, and the offer wall at
    // that size and at 20:9.
    return {{"stand-in-ad", show},
            {"stand-in-ad-20x9", show, TwentyByNine},
            {"stand-in-ad-4x3", show, FourByThree},
            {"stand-in-ad-closable", closable},
            {"stand-in-offer-wall", wall},
            {"stand-in-offer-wall-20x9", wall, TwentyByNine}};
}

/// The desktop's stand-in of a phone store's purchase sheet, over the store's chips as a press there opens it.
std::vector<Shot> StandInPurchaseSheetShots()
{
    const auto store = ScenarioScreen<StoreScenario>(StoreScenario::Screen::Chips);
    // The store has to be complete before the sheet opens over it. The layout function is captured
    // by copy, because this lambda runs after the enclosing function has returned.
    const auto sheet = [store]() -> Task<> {
        co_await store();
        co_await Platform::StandInPurchaseSheet::Show("20,000 Chips", "$0.99", [](bool) {});
    };
    std::vector<Shot> shots;
    // Written out and not left to EveryLanguageAndShape, which would add a picture without the
    // frame for each language. This gives 2 * 3 = 6 shots.
    for (const char* language : {"tr", "en"})
        for (const auto& [shape, size] : Shapes)
            shots.push_back({std::string("stand-in-purchase-sheet-") + language + shape,
                             InLanguage(language, Framed(InMenu, sheet)), size});
    return shots;
}

/// A few screens in windows outside the laid-out shapes, in English.
std::vector<Shot> OutsideShapeShots()
{
    // Puts the menu's frame around a lobby screen. The entries below that do not go through it,
    // the store's chips among them, are drawn without a frame.
    const auto lobby = [](LobbyScenario::Screen screen) {
        return Framed(InMenu, ScenarioScreen<LobbyScenario>(screen));
    };
    // The names already carry "-en", as InLanguage is given that one language below. The 13
    // screens at two sizes give 26 shots, with names such as "login-en-1600x450".
    const std::pair<const char*, std::function<Task<>()>> screens[] = {
        {"table-screen-en", [] { return ShowTable({.TablePieces = true}); }},
        {"table-going-double-en", [] { return ShowTable({.TablePieces = true, .GoingDouble = true}); }},
        {"time-bonus-chest-en",
         [] {
             const auto scenario = New<VuredScenario>(VuredKind::Chest, "en");
             Platform::Node::Create("Vured scenario")->Add<Keeper>(scenario);
             return scenario->Show();
         }},
        {"vured-table-en",
         [] {
             const auto scenario = New<VuredScenario>(VuredKind::Table, "en");
             Platform::Node::Create("Vured scenario")->Add<Keeper>(scenario);
             return scenario->Show();
         }},
        {"lobby-main-en", lobby(LobbyScenario::Screen::Main)},
        {"lobby-main-scrolled-en", lobby(LobbyScenario::Screen::MainScrolled)},
        {"lobby-main-popup-en", lobby(LobbyScenario::Screen::MainWithPopup)},
        {"lobby-table-list-en", lobby(LobbyScenario::Screen::TableList)},
        {"lobby-select-room-en", lobby(LobbyScenario::Screen::SelectRoom)},
        {"login-en", ScenarioScreen<LoginScenario>(LoginScenario::Screen::Buttons)},
        {"legal-new-player-en", ScenarioScreen<LoginScenario>(LoginScenario::Screen::TermsForANewPlayer)},
        {"store-chips-en", ScenarioScreen<StoreScenario>(StoreScenario::Screen::Chips)},
        {"table-end-game-popup-en", [] { return ShowTablePopup(TablePopupScenario::Kind::EndGame, "en"); }}};
    std::vector<Shot> shots;
    for (const auto& [name, show] : screens)
        for (const auto& [shape, size] : {std::pair{"-1600x450", VeryWide}, std::pair{"-1000x1000", Square}})
            shots.push_back({std::string(name) + shape, InLanguage("en", show), size});
    return shots;
}

} // namespace

// Joins the lists of all the builders into one. A new builder has no effect until it is added
// here, and its names must differ from the others, since the pictures' files are named after them.
std::vector<Shot> Shots()
{
    // The fixed shots are copied and not moved, so the array stays whole and a second call gives
    // the same list.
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
    // The two developer screens are one function with its flag off and then on. They have no
    // frame, so they give six shots each.
    for (Shot& shot : EveryLanguageAndShape("developer-panel", [](const char*) { return ShowDeveloperPanel(false); }))
        shots.push_back(std::move(shot));
    for (Shot& shot : EveryLanguageAndShape("developer-feedback", [](const char*) { return ShowDeveloperPanel(true); }))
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
    for (Shot& shot : StandInPurchaseSheetShots())
        shots.push_back(std::move(shot));
    return shots;
}

// Does all the work of a shot: once it returns, the screen stands ready for its picture or
// _failure says why not. The session is built from _data and _clock, so both have to be declared
// before _session in the class, because members are initialised in the order of their declaration.
ShotStage::ShotStage(const Shot& shot) :
    _session(std::make_unique<Platform::DesktopSession>(
        Platform::DesktopOptions{.DataFolder = _data.path().toStdString()}, _clock))
{
    QQuickWindow& window = _session->Window().Window();
    // Done before the screen is laid out, so that the views are built for the final size. A shot
    // of the size that the window already has needs no event.
    if (window.size() != shot.Size) {
        const QSize before = window.size();
        window.resize(shot.Size);
        // A window that is never shown hears of no resize by itself.
        QResizeEvent resized(shot.Size, before);
        QCoreApplication::sendEvent(&window, &resized);
    }
    // The call runs the layout up to its first wait. The task is complete already if nothing had
    // to be waited for, and then the loop runs no frame at all.
    const Task<> shown = shot.Show();
    for (int frame = 0; frame < MaxFrames && !shown.IsCompleted(); ++frame)
        Run(FrameTime);
    // Covers both a task that ended with an error and one still unfinished after MaxFrames. The
    // reason goes into _failure instead of being thrown, so the stage exists either way and its
    // destructor takes the session down.
    if (!shown.IsSucceeded()) {
        _failure = "the screen did not open: " +
                   (shown.IsFaulted() ? Describe(shown.Error()) : std::string("it never finished loading"));
        // A screen that did not open is not given time to settle.
        return;
    }
    // Time for the opening animations to finish, or the shorter or longer time that the shot asks
    // for to be caught in motion.
    Run(shot.Settle.value_or(SettleTime));
}

ShotStage::~ShotStage()
{
    // Ended here by hand: left to the member's own destruction, the session would go after this
    // body, and too late for the sweep below.
    _session.reset();
    // What the session's end left for deletion, as the views' items are, goes now: with no event loop running,
    // nothing else would ever delete it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Steps whole frames until at least `span` has passed, so the time is rounded up: with frames of
// 20 milliseconds, 150 takes 8 frames and ends at 160. A span of zero runs none.
void ShotStage::Run(TimeSpan span)
{
    for (TimeSpan passed; passed < span; passed += FrameTime) {
        // The clock moves first, so the events and the frame that follow already see the new time.
        _clock->Advance(FrameTime);
        QCoreApplication::processEvents();
        // The stepped frames stand in for the event loop, which deletes what was left for deletion between frames.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Waiting here ties the loading to the frame and not to the speed of the machine: a view
        // that took longer to compile still arrives in the same stepped frame.
        Platform::WaitForCompiledViews(LoaderLimit);
        // Comes last, so that the frame works with the events handled and the views compiled just
        // before it.
        _session->RunFrame();
    }
}

} // namespace Quadrel::Tools
