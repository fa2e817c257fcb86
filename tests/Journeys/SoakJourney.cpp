#include "JourneyTest.h"

#include "Core/Game/Tile.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/RawParser.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Interface/Wheel/WheelSpin.h"
#include "Packages/KvrLogging/FileLogger.h"
#include "Packages/KvrLogging/KvrLogger.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Subscriptions.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/GameServer/Rules/Arrangement.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/BillingPlugin.h"
#include "sandbox/Web/GameWebApi.h"

#include <gmock/gmock.h>

#include <QJSValue>
#include <QQuickItem>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

using Quadrel::Core::TileView;
using Runtime::TimeSpan;
namespace MessageId = Quadrel::Core::MessageId;

namespace {

/// The seed of the test suite's run.
constexpr std::uint64_t SuiteSeed = 20'261'228;
/// The hands of a run when QUADREL_SOAK_HANDS does not say: a short run, as the test suite makes.
constexpr int DefaultHands = 2;
/// How long the player may take to be back at a dealt hand that nothing covers, from wherever a step led.
constexpr TimeSpan StuckAfter = TimeSpan::FromSeconds(45);
/// How long the rack on screen may differ from the server's after a move or a reconnection.
constexpr TimeSpan RackFollowsWithin = TimeSpan::FromSeconds(5);
/// How long a dealt hand may take to be drawn in the rack, from the moment the server seats the player at it.
constexpr TimeSpan DealDrawnWithin = TimeSpan::FromSeconds(8);
/// How long a dropped connection may take to come back, the player confirming the game's question.
constexpr TimeSpan ReconnectedWithin = TimeSpan::FromSeconds(30);
/// Bots think briefly and the next hand is dealt soon after the result popup, so that a long run fits its time.
constexpr TimeSpan BotThink = TimeSpan::FromSeconds(0.3);
constexpr TimeSpan NextHand = TimeSpan::FromSeconds(9);
/// Between two presses on a tile, so that the second is not taken for a double click, which discards.
constexpr TimeSpan BetweenPresses = TimeSpan::FromSeconds(0.6);
/// Every screen of the main road is visited once in this many hands.
constexpr int RoadEvery = 50;
/// A long run prints its figures so far once in this many hands.
constexpr int ReportEvery = 50;
/// How long a screen of the road may take to show, and the way back from it to the lobby.
constexpr TimeSpan ScreenShowsWithin = TimeSpan::FromSeconds(15);
/// The reference canvas, which the window has at start.
constexpr QSize Canvas{1334, 750};
/// Lines of each log file that a failure keeps.
constexpr std::size_t KeptLogLines = 200;

constexpr int IllegalMove = 1;
constexpr int TableGone = 3;
/// The sit refusals: level too low, level too high, too few chips, too many chips, neither level nor purchase,
/// and one that the game does not know.
constexpr int SitRefusals[] = {101, 102, 103, 104, 105, 117};

/// The messages of a hand in play.
constexpr int TableMessages[] = {MessageId::DrawTile,       MessageId::ThrowTile, MessageId::GoToDouble,
                                 MessageId::GameEnd,        MessageId::GameStart, MessageId::PlayerJoinTable,
                                 MessageId::PlayerLeftTable};

/// An id that no message has.
constexpr int UnknownCommand = 987'654;

/// A message of that id with the fields given, as the server's JSON text.
std::string Message(int command, const std::string& fields = {})
{
    return "{\"command\":" + std::to_string(command) + (fields.empty() ? "" : "," + fields) + "}";
}

/// Pushes that a sound client must shrug off: broken JSON and wrong types.
std::vector<std::string> MalformedPushes()
{
    return {"{",
            "not json at all",
            R"({"command":)",
            "[1,2,3]",
            "{\"command\":\"" + std::to_string(MessageId::DrawTile) + "\"}",
            Message(MessageId::DrawTile, R"("tileId":"seven")"),
            std::string("\xff\xfe\0garbage", 10)};
}
/// Well-formed messages that name tiles that no deck has, or that no message has: refused whole.
std::vector<std::string> HostilePushes()
{
    return {Message(MessageId::ThrowTile, R"("token":999999,"from":1,"pileCount":40,"nextPos":2,"timer":25)"),
            Message(MessageId::ThrowTile, R"("token":-1,"from":2,"pileCount":40,"nextPos":3,"timer":25)"),
            Message(MessageId::DrawTile, R"("from":1,"pileCount":40,"token":5000)"),
            Message(MessageId::GameEnd, R"("hand":[[1,2],[999]])"),
            Message(UnknownCommand, R"("token":1)"),
            Message(MessageId::ThrowTile, R"("token":{"nested":[[[[[[[[1]]]]]]]]})")};
}
/// Web API paths that the lobby and the table ask for while a player plays.
const char* const WebPaths[] = {"user/features", "bonus/daily", "product/mobile", "vip", "wheel/user", "announcement"};
const QSize WindowSizes[] = {{1000, 750}, {1600, 900}, {900, 600}, {1334, 750}};

/// The seed of the run: QUADREL_SOAK_SEED, which the project script takes from its --seed or the clock, or for the
/// test suite's short run a fixed one, so that the suite plays the same hands every time.
std::uint64_t SoakSeed()
{
    static const std::uint64_t seed = [] {
        if (const char* given = std::getenv("QUADREL_SOAK_SEED"); given && *given)
            return static_cast<std::uint64_t>(std::strtoull(given, nullptr, 10));
        return SuiteSeed;
    }();
    return seed;
}

int HandsToPlay()
{
    const char* hands = std::getenv("QUADREL_SOAK_HANDS");
    return hands ? std::max(1, std::atoi(hands)) : DefaultHands;
}

Sandbox::Pace SoakPace()
{
    Sandbox::Pace pace = Sandbox::Pace::Instant();
    pace.BotThink = BotThink;
    pace.NextHand = NextHand;
    return pace;
}

/// Faults that the soak plants in the game itself, each of which its verdicts must catch.
enum class Sabotage {
    None,
    /// The loading overlay shows over the table and never goes.
    OverlayLeft,
    /// After a reconnection the rack has lost a tile.
    TileLostOnReconnection,
    /// A deal reaches the screen fifteen seconds late.
    LateDeal,
    /// A dropped connection never comes back.
    NoReconnection,
    /// The player's own turn never opens: the pile and the discards take no press on it, so that the server plays
    /// each of his turns when its time runs out, which keeps the rack in step with the server's.
    TurnNeverOpens,
    /// Every numbered tile is drawn with a number one higher than its identifier means: a 13 shows 14.
    FacesOneHigher,
    /// The rack shows each of its tiles by its back, unmarked, as it should show the wild tile alone, and marked.
    RackFaceDown,
};

/// Counts by name, printed in name order.
class Tally
{
public:
    void Add(const std::string& what, int count = 1) { _counts[what] += count; }
    int Of(const std::string& what) const
    {
        const auto found = _counts.find(what);
        return found == _counts.end() ? 0 : found->second;
    }
    int Total() const
    {
        int total = 0;
        for (const auto& [what, count] : _counts)
            total += count;
        return total;
    }
    std::string Detail() const
    {
        std::string text;
        for (const auto& [what, count] : _counts)
            text += (text.empty() ? "" : ", ") + what + " " + std::to_string(count);
        return text.empty() ? "none" : text;
    }

private:
    std::map<std::string, int> _counts;
};

/// What a soak run did and found.
struct Figures
{
    int Hands = 0;
    Tally Moves;
    Tally RefusalsMet;
    Tally Faults;
    Tally Careless;
    std::set<std::string> Screens;
    int Stuck = 0;
    int RackMismatches = 0;
    /// The player's turns in the hands played, as the server counts them: his own moves that it carried out, and the
    /// turns that it played for him when their time ran out.
    int Turns = 0;
    /// The draws, discards and finishes that the player tried, by a drag that sends the request.
    int Tried = 0;
    int Accepted = 0;
    int TimedOut = 0;
    /// Turns on which the player tried to move and that ended with no move of his carried out, each while a fault
    /// was injected that explains it.
    int Unanswered = 0;
    /// Tiles whose face, as drawn, was compared with the face that their identifier means.
    int FacesChecked = 0;
};

/// The face that a tile identifier means by the game's rules, worked out here from the rules themselves rather than
/// by the game's own decoding, so that a fault in that decoding cannot hide itself.
struct MeantFace
{
    /// A numbered tile: 1 to 13 and the colour's place among red, blue, black and yellow.
    bool Numbered = false;
    /// A false wild tile, which wears its star and no number.
    bool FalseWild = false;
    int Number = 0;
    int Colour = 0;
};

/// Tiles 0 to 51 are the first set and 52 to 103 the second: colour times 13 plus the number less one. 104 and 105
/// are the false wild tiles; 106 and 107 name no face (an empty cell, a face-down tile).
MeantFace FaceMeantBy(int id)
{
    constexpr int PerSet = 52;
    constexpr int PerColour = 13;
    if (id >= 0 && id < 2 * PerSet)
        return {.Numbered = true, .Number = id % PerSet % PerColour + 1, .Colour = id % PerSet / PerColour};
    if (id == 104 || id == 105)
        return {.FalseWild = true};
    return {};
}

/// Whether a tile is wild under the indicator: it carries the number after the indicator's in the indicator's
/// colour, a 13 followed by the 1, in either set.
bool WildUnder(int id, int indicator)
{
    const MeantFace tile = FaceMeantBy(id);
    const MeantFace shown = FaceMeantBy(indicator);
    if (!tile.Numbered || !shown.Numbered)
        return false;
    return tile.Colour == shown.Colour && tile.Number == shown.Number % 13 + 1;
}

std::string Listed(const std::vector<int>& tiles)
{
    return testing::PrintToString(tiles);
}

} // namespace

/// Hand after hand with a careless but real player: it draws from the pile or the discards, rearranges and sorts
/// its rack, discards, goes double, tries to finish, leaves and comes back, and meets refusals of its own moves;
/// between its steps it taps anywhere, presses back, pauses, and the connection, the servers, the clock and the
/// window misbehave. After every step the player must be back, within a bound, at a dealt hand that nothing covers
/// and whose rack takes a press; after every move and every reconnection the rack on screen must be the server's and
/// every tile drawn must show the face that its identifier means; a turn on which the player moved must see a move of
/// his carried out by the server, unless a fault injected during it explains why not.
class SoakJourney : public JourneyTest
{
public:
    SoakJourney() : JourneyTest(SoakPace(), SoakSeed())
    {
        // The phone's ads SDK, whose advertisements are watched to the end: the free wheel is spun for one.
        ProvideAtStart([ads = _ads] { ads->Define(Platform::Get<Platform::JavaBridge>()); });
    }

protected:
    /// Plays that many hands, or until the first failure; the failures are in `_failures`.
    void Play(int hands)
    {
        std::cout << "soak: seed " << SoakSeed() << " (./quadrel soak --seed " << SoakSeed() << " replays it)"
                  << std::endl;
        SignInAsNewGuest();
        SitDownByPlayNow();
        for (_hand = 0; _hand < hands && _failures.empty(); ++_hand) {
            if (_hand % RoadEvery == 1)
                VisitTheRoad();
            else if (_hand > 0 && _hand % 8 == 0)
                LeaveAndComeBack();
            if (!AtTheTable("the deal of hand " + std::to_string(_hand), true))
                break;
            if (_hand == 0 && _sabotage != Sabotage::None)
                Plant();
            PlayTurns();
            if (!_failures.empty()) {
                CountTheTurns();
                break;
            }
            EndHand();
            if (++_figures.Hands % ReportEvery == 0)
                Report();
        }
        WatchFrames({});
        Report();
    }

    void Sabotaging(Sabotage sabotage) { _sabotage = sabotage; }
    void RefuseEveryMove(bool refuse) { _refuseEveryMove = refuse; }
    const std::vector<std::string>& Failures() const { return _failures; }
    const Figures& Found() const { return _figures; }

    // ----- verdicts

    /// Records a failure, keeps the screen and the last lines of the program's logs, and says where.
    void Fail(const std::string& what)
    {
        const std::string message = "hand " + std::to_string(_hand) + ", after " + _step + ": " + what;
        _failures.push_back(message);
        std::cout << "soak: FAILED " << message << std::endl;
        std::cout << "soak: the steps before it:";
        for (const auto& step : _steps)
            std::cout << "\n  " << step;
        std::cout << std::endl;
        const std::filesystem::path folder = KeptFolder();
        std::filesystem::create_directories(folder);
        ::setenv("JOURNEY_SHOTS", folder.c_str(), 1);
        std::cout << "soak: the buttons in sight:" << ButtonsInSight() << std::endl;
        const std::string shot = Keep("hand-" + std::to_string(_hand));
        KeepLogs(folder);
        std::cout << "soak: the screen and the last log lines are kept in " << folder.string() << shot << std::endl;
    }

    static std::filesystem::path KeptFolder()
    {
        if (const char* folder = std::getenv("QUADREL_SOAK_KEEP"); folder && *folder)
            return folder;
        return std::filesystem::temp_directory_path() / ("quadrel-soak-" + std::to_string(SoakSeed()));
    }

    /// The last lines of the running program's log, which it keeps encrypted, as plain text.
    void KeepLogs(const std::filesystem::path& folder) const
    {
        // The logger writes its lines out in batches: the latest, which tell most, may not be in the file yet.
        if (const auto file = std::dynamic_pointer_cast<Kvr::Logging::FileLogger>(Kvr::Logging::KvrLogger::Current()))
            file->Flush();
        const std::optional<std::string> logs = Quadrel::Core::Logger::ReadLogs();
        if (!logs)
            return;
        std::deque<std::string> last;
        std::istringstream lines(*logs);
        for (std::string line; std::getline(lines, line);) {
            last.push_back(line);
            if (last.size() > KeptLogLines)
                last.pop_front();
        }
        std::ofstream out(folder / ("hand-" + std::to_string(_hand) + ".log"));
        for (const auto& line : last)
            out << line << '\n';
    }

    /// The buttons that the player's way back to the table looks for, each that is drawn and whether a press in its
    /// middle reaches it, front-most first: what a failure's picture does not tell.
    std::string ButtonsInSight() const
    {
        std::string text;
        for (const char* field : {"rightButton", "leftButton", "closeButton", "collectButton", "outsideArea",
                                  "playNowButton", "guestButton"})
            for (QQuickItem* item : ShownAll(field))
                text += std::string(" ") + field + (Reaches(*item) ? "" : " (covered)");
        return text.empty() ? " none" : text;
    }

    /// The stuck check, as the player sees it: within the bound the player is seated at a hand in play, nothing
    /// covers the rack that the player did not open (what it opened, and what the game asks, it closes as a player
    /// would), and a press on the rack moves a tile. With `deal`, the dealt rack must also be drawn in time.
    bool AtTheTable(const std::string& step, bool deal = false)
    {
        Step(step);
        if (!WaitUntil(
                [&] {
                    if (Seated())
                        return true;
                    ClearTheWay();
                    return false;
                },
                StuckAfter)) {
            ++_figures.Stuck;
            Fail("stuck away from the table");
            return false;
        }
        if (deal && !RackFollows("the deal", DealDrawnWithin))
            return false;
        TileView* free = nullptr;
        if (!UntilTheRackIsFree(free))
            return false;
        if (!free)
            return AtTheTable(step, deal);
        return MovesOnPress(*free);
    }

    /// Within the bound, a tile of the rack that a press reaches, the player clearing the way as he would; none when
    /// the hand is no longer in play. A rack that stays covered fails the run.
    bool UntilTheRackIsFree(TileView*& free)
    {
        free = nullptr;
        if (WaitUntil(
                [&] {
                    if (!Seated())
                        return true;
                    free = FreeRackTile();
                    if (!free)
                        ClearTheWay();
                    return free != nullptr;
                },
                StuckAfter))
            return true;
        ++_figures.Stuck;
        Fail("stuck: something covers the rack");
        return false;
    }

    bool Seated()
    {
        const auto* table = PlayerTable();
        return table && table->IsPlaying() && table->SeatOf(PlayerUid());
    }

    /// A rack tile that a press in its middle reaches, if any.
    TileView* FreeRackTile() const
    {
        for (auto* tile : TilesIn(false))
            // A press on the wild tile, which shows its back, opens its choices instead of moving it.
            if (!tile->IsShowingBack() && PressReaches(*tile))
                return tile;
        return nullptr;
    }

    /// Whether a press in the middle of the tile reaches it.
    bool PressReaches(const TileView& tile) const
    {
        const Platform::Scene& scene = Platform::Scene::Current();
        const QPointF at = OnScreen(tile.GetNode());
        const Platform::Node* hit =
            scene.HitTest({static_cast<float>(at.x()), scene.MainCamera().ScreenSize().Y - static_cast<float>(at.y())});
        for (; hit; hit = hit->Parent())
            if (hit == &tile.GetNode())
                return true;
        return false;
    }

    /// Drags the tile onto another tile of the rack: it must leave its place.
    bool MovesOnPress(TileView& tile)
    {
        const auto rack = TilesIn(false);
        const QPointF from = OnScreen(tile.GetNode());
        std::vector<QPointF> targets;
        for (const auto* other : rack)
            if (const QPointF at = OnScreen(other->GetNode()); QLineF(at, from).length() > 40)
                targets.push_back(at);
        if (targets.empty())
            return true;
        const QPointF to = targets[Pick(targets.size())];
        const auto handle = tile.GetTile();
        // A turn that the server plays for the player when its time runs out puts a tile on the player's stack: the
        // one that the finger goes for, before the press or while it holds it, or another, and then the rack sends
        // the held tile back to its cell. The server may draw a tile and let that same tile go, which leaves its rack
        // as it was: the game's own news of the move tells it.
        int playedForPlayer = 0;
        Runtime::Subscriptions pressing;
        if (const auto services = Services())
            if (const auto game = services->Get<Quadrel::Core::ActiveGameModel>())
                pressing.Add(game->OnThrowTile, [&playedForPlayer, table = game.get()](int, int, bool automatic) {
                    if (automatic && table->PreviousPlayingPosition == table->MyPosition)
                        ++playedForPlayer;
                });
        Wait(BetweenPresses);
        if (TilesIn(false).empty() || !Seated())
            return true;
        if (!PressReaches(tile) && _pressedAgain < 2) {
            // What the player's own last step opened came over the tile meanwhile, as the chat's panel slides in
            // over the rack's right end: the player goes for a tile that is free.
            ++_pressedAgain;
            const bool free = AtTheTable(_step);
            _pressedAgain = 0;
            return free;
        }
        DragBetween(from, to);
        Moved("rearranged");
        const bool moved = WaitUntil(
            [&] {
                for (const auto* view : TilesIn(false))
                    if (view->GetTile() == handle)
                        return QLineF(OnScreen(view->GetNode()), from).length() > 10;
                return !Seated();
            },
            TimeSpan::FromSeconds(3));
        pressing.Clear();
        if (!moved && playedForPlayer > 0 && _pressedAgain < 2) {
            // The server played the turn that ran out as the finger went for the tile: the player presses again.
            ++_pressedAgain;
            const bool free = AtTheTable(_step);
            _pressedAgain = 0;
            return free;
        }
        if (!moved && !FreeRackTile() && _pressedAgain < 2) {
            // The press opened something over the rack, as a press on the wild tile may: the player closes it
            // with the back key, and the rack must take the next press.
            ++_pressedAgain;
            PressBack();
            const bool free = AtTheTable(_step);
            _pressedAgain = 0;
            return free;
        }
        if (!moved) {
            ++_figures.Stuck;
            Fail("stuck: a press on the rack moved no tile (" + WhereItLies(handle, from) + ")");
            return false;
        }
        return RackFollows("a rearrangement");
    }

    /// Where the tile that a press took lies now, for a failure's message.
    std::string WhereItLies(const Quadrel::Core::TilePtr& tile, QPointF pressedAt) const
    {
        for (auto* view : Platform::Scene::Current().FindAll<TileView>()) {
            if (view->GetTile() != tile)
                continue;
            const QPointF at = OnScreen(view->GetNode());
            const auto* container = view->GetContainer();
            const std::string where = dynamic_cast<const Quadrel::Core::BasicPlayerRackView*>(container) ? "the rack"
                                      : dynamic_cast<const Quadrel::Core::StackView*>(container) ? "a discard stack"
                                      : dynamic_cast<const Quadrel::Core::PoolView*>(container)  ? "the pile"
                                                                                                 : "no container";
            return "tile " + std::to_string(tile->Id()) + " lies in " + where + ", " +
                   std::to_string(static_cast<int>(QLineF(at, pressedAt).length())) + " px from the press" +
                   (view->InputEnabled() ? "" : ", its input off");
        }
        return "the tile pressed is gone";
    }

    /// The rack check: the rack on screen holds the server's tiles, or the hand is over, within the bound from the
    /// server's latest change of them. What the server does by itself, as the turn it plays for the player at its
    /// time-out, leaves the server as late as the slow connection holds the table's messages: that time is added.
    bool RackFollows(const std::string& what, TimeSpan within = RackFollowsWithin)
    {
        std::vector<int> server = ServerRack();
        TimeSpan unchanged;
        for (TimeSpan passed; unchanged <= within + _delay && passed < StuckAfter; passed += FrameTime) {
            if (BreakAfterTheLoss())
                return _failures.empty();
            std::vector<int> now = ServerRack();
            if (now.empty())
                return true;
            if (ScreenRack() == now)
                return FacesAsMeant(what);
            if (now != server) {
                server = std::move(now);
                unchanged = TimeSpan::Zero();
            }
            Wait(FrameTime);
            unchanged += FrameTime;
        }
        ++_figures.RackMismatches;
        Step(what);
        Fail("the rack on screen is " + Listed(ScreenRack()) + ", the server's " + Listed(ServerRack()));
        return false;
    }

    /// The face check: every tile drawn on the table, in the rack, on the discard stacks, as the indicator and in
    /// the pile, shows the face that its identifier means under the hand's indicator: its number in its colour's
    /// ink, the false wild tile's star, and on the back of a tile the wild tile's mark exactly when it is wild. The
    /// player's own rack shows each of his tiles by its face, but for the wild tile, which it keeps on its marked
    /// back (the player never turns it here).
    bool FacesAsMeant(const std::string& what)
    {
        const auto* table = PlayerTable();
        if (!table || !table->IsPlaying())
            return true;
        const int indicator = table->CurrentHand()->Indicator();
        for (const auto* view : Platform::Scene::Current().FindAll<TileView>()) {
            const QQuickItem* item = view->GetTile() ? view->Root() : nullptr;
            if (!item)
                continue;
            const int id = view->GetTile()->Id();
            const MeantFace meant = FaceMeantBy(id);
            const bool back = item->property("back").toBool();
            const bool wild = item->property("wild").toBool();
            const bool star = item->property("fakeJoker").toBool();
            const int number = item->property("number").toInt();
            const QColor ink = item->property("ink").value<QColor>();
            const bool inRack = dynamic_cast<const Quadrel::Core::BasicPlayerRackView*>(view->GetContainer());
            std::string wrong;
            if (inRack && (meant.Numbered || meant.FalseWild) && back != WildUnder(id, indicator)) {
                wrong = back ? "its back in the rack, where it is no wild tile and shows its face"
                             : "its face in the rack, where it is the wild tile and shows its marked back";
            } else if (back) {
                if (wild != WildUnder(id, indicator))
                    wrong = wild ? "the wild tile's mark on its back" : "a plain back where it is wild";
            } else if (meant.FalseWild) {
                if (!star || number != 0 || wild)
                    wrong = "a face other than the false wild tile's star (" + std::to_string(number) + ")";
            } else if (!meant.Numbered) {
                wrong = "a face where it has none";
            } else if (number != meant.Number || ink != InkOf(*item, meant.Colour) || star || wild) {
                wrong = std::to_string(number) + " in " + ink.name().toStdString() +
                        (star ? " with the false wild tile's star" : "") + " where it means " +
                        std::to_string(meant.Number) + " in " + InkOf(*item, meant.Colour).name().toStdString();
            }
            ++_figures.FacesChecked;
            if (!wrong.empty()) {
                Step(what);
                Fail("tile " + std::to_string(id) + " is drawn with " + wrong + " (indicator " +
                     std::to_string(indicator) + ")");
                return false;
            }
        }
        return IndicatorAsMeant(what, indicator);
    }

    /// The indicator beside the pile, face up: the number and the ink that it shows are those of the server's
    /// indicator.
    bool IndicatorAsMeant(const std::string& what, int indicator)
    {
        const MeantFace meant = FaceMeantBy(indicator);
        for (const auto* pool : Platform::Scene::Current().FindAll<Quadrel::Core::PoolView>()) {
            const QQuickItem* item = pool->Root();
            const QQuickItem* face = item ? item->findChild<QQuickItem*>("indicatorFace") : nullptr;
            if (!face || !item->property("indicatorShown").toBool() || !meant.Numbered)
                continue;
            const std::string number = face->property("text").toString().toStdString();
            const QColor ink = face->property("color").value<QColor>();
            ++_figures.FacesChecked;
            if (number != std::to_string(meant.Number) || ink != InkOf(*item, meant.Colour)) {
                Step(what);
                Fail("the indicator " + std::to_string(indicator) + " is drawn as " + number + " in " +
                     ink.name().toStdString() + " where it means " + std::to_string(meant.Number) + " in " +
                     InkOf(*item, meant.Colour).name().toStdString());
                return false;
            }
        }
        return true;
    }

    /// The ink in which the tile's art draws the colour at that place among red, blue, black and yellow.
    static QColor InkOf(const QQuickItem& item, int colour)
    {
        const QVariant inks = item.property("inks");
        if (inks.metaType() == QMetaType::fromType<QJSValue>())
            return QColor(inks.value<QJSValue>().property(static_cast<quint32>(colour)).toString());
        const QVariantList list = inks.toList();
        return colour < list.size() ? QColor(list[colour].toString()) : QColor();
    }

    /// Arms the loss of the next message of that id that the server sends.
    void LoseTheNext(int command)
    {
        _losing = command;
        GameServer().Control().Drop(command);
    }

    /// A lost message is a connection that broke: once the server has lost the message whose loss is armed, whoever
    /// it told of what (a reply to the player's move, the move that the server made for him, another seat's), the
    /// link goes, and the game must come back with the table as the server holds it. Whether it went.
    bool BreakAfterTheLoss()
    {
        if (!_losing || GameServer().Control().IsDropping(_losing))
            return false;
        _losing = 0;
        CutAndReconnect();
        return true;
    }

    /// What a player does to get back to the table: closes what it opened, answers what the game asks, plays now
    /// from the lobby, and presses back where nothing else helps. One press every half second.
    void ClearTheWay()
    {
        if (++_clearing % 30 != 0)
            return;
        if (Shown("userJoinDateLabel")) {
            TapFree("closeButton");
            return;
        }
        // The table's menu, left open, takes every press beside it: a press there closes it.
        if (TapFree("outsideArea"))
            return;
        for (const char* way : {"rightButton", "closeButton", "collectButton", "playNowButton", "browseTableButton"}) {
            if (TapFree(way))
                return;
        }
        if (_clearing % 180 == 0)
            PressBack();
    }

    bool TapFree(const char* field)
    {
        QQuickItem* item = Shown(field);
        if (!item || !Reaches(*item))
            return false;
        TapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }

    // ----- the player

    void PlayTurns()
    {
        const int turns = 1 + static_cast<int>(Pick(3));
        for (int turn = 0; turn < turns && _failures.empty(); ++turn) {
            for (int step = static_cast<int>(Pick(3)); step > 0 && _failures.empty(); --step) {
                Mischief();
                if (_failures.empty())
                    AtTheTable("a step between the moves");
            }
            if (!_failures.empty() || !MyTurn())
                return;
            TakeATurn();
        }
    }

    /// Waits for the player's next turn at which the draw is still to make (not a turn under way, nor the
    /// starter's first), and gives the stepped time at which the server started it; none when it does not come.
    std::optional<TimeSpan> StartOfTheNextTurn()
    {
        const auto toDraw = [&] {
            const auto* table = PlayerTable();
            const auto seat = table ? table->SeatOf(PlayerUid()) : std::nullopt;
            return seat && table->IsPlaying() && table->CurrentHand()->Turn() == *seat &&
                   !table->CurrentHand()->HasDrawn();
        };
        if (!WaitUntil([&] { return !toDraw(); }) || !WaitUntil(toDraw))
            return std::nullopt;
        return Accounts().Clock().Elapsed();
    }

    /// Runs frames until that stepped time.
    void WaitTill(TimeSpan moment) { Wait(moment - Accounts().Clock().Elapsed()); }

    bool MyTurn()
    {
        Step("waiting for the turn");
        WaitUntil(
            [&] {
                const auto* table = PlayerTable();
                const auto seat = table ? table->SeatOf(PlayerUid()) : std::nullopt;
                return !seat || !table->IsPlaying() || table->CurrentHand()->Turn() == *seat;
            },
            TimeSpan::FromSeconds(60));
        const auto* table = PlayerTable();
        const auto seat = table ? table->SeatOf(PlayerUid()) : std::nullopt;
        return seat && table->IsPlaying() && table->CurrentHand()->Turn() == *seat && RackFollows("the turn came");
    }

    /// Plays the turn that has come; when the player tried to move on it, the turn check judges it.
    void TakeATurn()
    {
        const Sandbox::Table* table = PlayerTable();
        const auto uid = PlayerUid();
        const int seat = *table->SeatOf(uid);
        const int handId = table->HandId();
        const Sandbox::HandPlay before = table->PlayOf(uid);
        _triedToMove = false;
        PlayTheTurn();
        if (_failures.empty() && _triedToMove)
            JudgeTheTurn(*table, uid, seat, handId, before);
    }

    /// The turn check: a turn on which the player tried to move, and that ended with no move of his that the server
    /// carried out, fails the run, unless a fault injected since the turn began explains it: a lost or late reply, a
    /// refusal, a dropped connection, a restart, a pause, a jump of the clock, or a careless step that may have
    /// covered the table. The server then played the turn for him at its time-out, which keeps the rack as the
    /// server holds it, so that no other check sees it.
    void JudgeTheTurn(const Sandbox::Table& table, std::int64_t uid, int seat, int handId,
                      const Sandbox::HandPlay& before)
    {
        // The table is compared before it is read: the player may have left it for another.
        const auto here = [&] { return PlayerTable() == &table && table.HandId() == handId && table.IsPlaying(); };
        const auto moved = [&] { return here() && table.PlayOf(uid).Moves > before.Moves; };
        if (moved())
            return;
        const TimeSpan turnEnds = before.TurnStartedAt + SoakPace().Turn;
        WaitUntil(
            [&] {
                return !here() || table.PlayOf(uid).Turns != before.Turns || moved() ||
                       table.CurrentHand()->Turn() != seat;
            },
            turnEnds - Accounts().Clock().Elapsed() + _delay + TimeSpan::FromSeconds(3));
        if (!here() || moved())
            return;
        if (_disturbedAt >= before.TurnStartedAt - TimeSpan::FromSeconds(1) || _delay > TimeSpan::Zero()) {
            ++_figures.Unanswered;
            return;
        }
        Step("the end of the turn");
        Fail("a turn on which the player moved ended with no move of his accepted (the server played " +
             std::to_string(table.PlayOf(uid).TimedOut - before.TimedOut) + " for him at its time-out)");
    }

    void PlayTheTurn()
    {
        auto* table = PlayerTable();
        const int seat = *table->SeatOf(PlayerUid());
        const int handId = table->HandId();
        const auto stillMine = [&] {
            return PlayerTable() == table && table->IsPlaying() && table->HandId() == handId &&
                   table->CurrentHand()->Turn() == seat;
        };
        CloseTheMessages();
        // Closing a message lets frames run, in which the server may close the table and its hand.
        if (!stillMine())
            return;
        if (Chance(6) && !table->CurrentHand()->IsGoingDouble(seat))
            GoDouble();
        for (int attempt = 0; attempt < 3 && stillMine() && !table->CurrentHand()->HasDrawn(); ++attempt)
            if (!Draw(seat) && !_failures.empty())
                return;
        for (int drag = static_cast<int>(Pick(3)); drag > 0 && stillMine(); --drag)
            if (auto* tile = FreeRackTile(); tile && !MovesOnPress(*tile))
                return;
        if (Chance(3) && stillMine() && !Sort(Chance(2)))
            return;
        if (!stillMine() || !table->CurrentHand()->HasDrawn())
            return;
        const auto rack = ServerRack();
        const auto finish =
            Sandbox::FindFinish(rack, table->CurrentHand()->Indicator(), table->CurrentHand()->IsGoingDouble(seat));
        if (finish || Chance(6)) {
            if (!TryToFinish(finish ? std::optional(finish->LastThrown) : std::nullopt,
                             table->CurrentHand()->IsGoingDouble(seat)))
                return;
        }
        for (int attempt = 0; attempt < 2 && stillMine() && table->CurrentHand()->HasDrawn(); ++attempt)
            if (!Discard() && !_failures.empty())
                return;
    }

    /// Closes by its button each message that stands over the table, as the player does before he moves: a message
    /// that his own step brought up (a prize he collected, a refused finish) takes every press around it, those on
    /// the pile and the discard stacks too, though the rack's lower row lies clear of it.
    void CloseTheMessages()
    {
        for (int closed = 0; closed < 3 && (TapFree("rightButton") || TapFree("closeButton")); ++closed)
            Wait(TimeSpan::FromSeconds(1));
    }

    /// Arms a refusal of the player's next request of that id, now and then: the move it makes next meets it.
    bool MaybeRefuse(int command, int code, int oneIn)
    {
        if (!_refuseEveryMove && !Chance(oneIn))
            return false;
        GameServer().Control().Refuse(command, code);
        Disturbed();
        return true;
    }

    /// Counts a refusal met when the request came and took it; one that nothing took is withdrawn.
    void Refused(bool armed, int command, const std::string& what)
    {
        if (!armed)
            return;
        if (GameServer().Control().IsRefusing(command))
            GameServer().Control().StopRefusing(command);
        else
            _figures.RefusalsMet.Add(what);
    }

    bool Draw(int seat)
    {
        auto* table = PlayerTable();
        const int previous = table->CurrentHand()->PreviousSeat(seat);
        const bool fromStack = !table->CurrentHand()->Stack(previous).empty() && Chance(3);
        QPointF from;
        if (fromStack) {
            from = StackAt(false);
        } else if (const auto pile = TilesIn(true); !pile.empty()) {
            from = OnScreen(pile.back()->GetNode());
        }
        const auto rack = TilesIn(false);
        if (from.isNull() || rack.empty())
            return true;
        const bool refused = MaybeRefuse(MessageId::DrawTile, IllegalMove, 8);
        DragAsking(MessageId::DrawTile, from, OnScreen(rack[Pick(rack.size())]->GetNode()),
                   fromStack ? "drew a discard" : "drew from the pile");
        Refused(refused, MessageId::DrawTile, "draw");
        return RackFollows(fromStack ? "a draw from the discards" : "a draw from the pile");
    }

    /// A move by drag that sends a request of that id; whether the request reached the server soon after.
    bool DragAsking(int command, QPointF from, QPointF to, const std::string& move)
    {
        const auto asked = GameServer().Control().ReceivedWith(command).size();
        _triedToMove = true;
        ++_figures.Tried;
        Wait(BetweenPresses);
        DragBetween(from, to);
        Moved(move);
        const bool asking = WaitUntil([&] { return GameServer().Control().ReceivedWith(command).size() > asked; },
                                      TimeSpan::FromSeconds(2));
        BreakAfterTheLoss();
        return asking;
    }

    bool Discard()
    {
        const auto rack = TilesIn(false);
        const QPointF to = StackAt(true);
        if (rack.empty() || to.isNull())
            return true;
        const bool refused = MaybeRefuse(MessageId::ThrowTile, IllegalMove, 8);
        DragAsking(MessageId::ThrowTile, OnScreen(rack[Pick(rack.size())]->GetNode()), to, "discarded");
        Refused(refused, MessageId::ThrowTile, "discard");
        return RackFollows("a discard");
    }

    /// Finishes with `last` when the rack allows, after laying the rack out by its sort; otherwise tries with any
    /// tile, which the server refuses, or which meets a closed table now and then.
    bool TryToFinish(std::optional<int> last, bool inPairs)
    {
        if (last && !Sort(!inPairs))
            return false;
        const auto pile = TilesIn(true);
        const auto rack = TilesIn(false);
        if (pile.empty() || rack.empty())
            return true;
        TileView* tile = rack[Pick(rack.size())];
        for (auto* view : rack)
            if (last && view->GetTile()->Id() == *last)
                tile = view;
        const bool refused = !last && MaybeRefuse(MessageId::GameEnd, TableGone, 4);
        const bool sent = DragAsking(MessageId::GameEnd, OnScreen(tile->GetNode()), OnScreen(pile.back()->GetNode()),
                                     last ? "finished" : "tried to finish");
        if (refused)
            Refused(refused, MessageId::GameEnd, "finish on a closed table");
        else if (sent && Seated())
            _figures.RefusalsMet.Add("finish with a hand that does not win");
        return RackFollows(last ? "a finish" : "a finish that does not win");
    }

    bool Sort(bool inRuns)
    {
        if (!TapFree(inRuns ? "runSortButton" : "pairSortButton"))
            return true;
        Moved(inRuns ? "sorted in runs" : "sorted in pairs");
        Wait(TimeSpan::FromSeconds(1));
        return RackFollows(inRuns ? "a sort in runs" : "a sort in pairs");
    }

    void GoDouble()
    {
        if (!TapFree("doubleButton"))
            return;
        Moved("went double");
        Wait(TimeSpan::FromSeconds(1));
        TapFree("rightButton");
        Wait(TimeSpan::FromSeconds(1));
    }

    /// The player's own discard stack, at the lower right of the table, or the one it may draw from, at the lower
    /// left.
    QPointF StackAt(bool own) const
    {
        QPointF best;
        double score = -1e9;
        for (const auto* stack : Platform::Scene::Current().FindAll<Quadrel::Core::StackView>()) {
            const QPointF at = OnScreen(stack->GetNode());
            const double value = own ? at.x() + at.y() : at.y() - at.x();
            if (value > score) {
                score = value;
                best = at;
            }
        }
        return best;
    }

    /// Leaves by the table's menu, and comes back by play now or by a free seat of a room's list, which refuses the
    /// sit now and then.
    void LeaveAndComeBack()
    {
        Step("leaving the table");
        if (!TapFree("menuButton"))
            return;
        Wait(TimeSpan::FromSeconds(1));
        if (!TapFree("leaveButton")) {
            PressBack();
            return;
        }
        Moved("left the table");
        WaitUntil(
            [&] {
                TapFree("rightButton");
                return Shown("playNowButton") != nullptr;
            },
            TimeSpan::FromSeconds(20));
        _figures.Screens.insert("lobby");
        if (Chance(2))
            return; // play now, as the stuck check's way back does
        if (!TapFree("classicCard") && !TapFreeIn("classicCard", "joinButton"))
            return;
        WaitUntil(
            [&] {
                TapFree("acceptButton");
                return Shown("createTableButton") != nullptr;
            },
            TimeSpan::FromSeconds(20));
        if (!Shown("createTableButton"))
            return;
        _figures.Screens.insert("table list");
        Wait(TimeSpan::FromSeconds(2));
        const bool refused = Chance(2);
        const int code = SitRefusals[Pick(std::size(SitRefusals))];
        if (refused)
            GameServer().Control().Refuse(MessageId::Sit, code);
        for (const char* seat : {"seat0", "seat1", "seat2", "seat3"}) {
            const QQuickItem* item = ShownIn("card0", seat);
            const auto* name = item ? item->property("nameLabel").value<QQuickItem*>() : nullptr;
            if (name && name->property("text").toString().isEmpty()) {
                TapFreeIn("card0", seat);
                Moved("sat down from a list");
                break;
            }
        }
        Wait(TimeSpan::FromSeconds(2));
        Refused(refused, MessageId::Sit, "sit " + std::to_string(code));
    }

    bool TapFreeIn(const char* view, const char* field)
    {
        QQuickItem* item = ShownIn(view, field);
        if (!item || !Reaches(*item))
            return false;
        TapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }

    /// Ends the hand, if the player's moves have not, as another player's finish or the player's own would.
    void EndHand()
    {
        Step("the end of the hand");
        CountTheTurns();
        auto& control = GameServer().Control();
        const bool win = Chance(2);
        WaitUntil(
            [&] {
                if (!Seated())
                    return true;
                return win ? control.Win(PlayerUid()) : control.Lose(PlayerUid());
            },
            TimeSpan::FromSeconds(40));
        for (const int command : TableMessages) {
            control.ClearDelay(command);
            control.StopDropping(command);
        }
        _losing = 0;
        // What the slow connection still holds arrives before the player moves on: messages sent from now on leave
        // at once and would overtake it, the old table's end after a new table's deal.
        if (_delay > TimeSpan::Zero())
            Wait(std::exchange(_delay, TimeSpan::Zero()) + TimeSpan::FromSeconds(0.5));
        WebApi().ClearScripts();
        if (_resized && Chance(2)) {
            ResizeWindow(Canvas);
            _resized = false;
        }
    }

    /// Adds the player's turns in the hand in play, as the server counts them, to the figures.
    void CountTheTurns()
    {
        if (const auto* table = PlayerTable()) {
            const Sandbox::HandPlay play = table->PlayOf(PlayerUid());
            _figures.Turns += play.Turns;
            _figures.Accepted += play.Moves;
            _figures.TimedOut += play.TimedOut;
        }
    }

    // ----- the main road

    /// Leaves the table and walks the main road: the rooms and a room's list, the store (a purchase paid and one
    /// cancelled), the race, Vured, the friends panel, and, after a restart that finds them due, the daily bonus
    /// and the wheels (the free wheel spun, a super wheel bought and spun, the screen opened again from the main
    /// screen's button). The stuck check brings the player back to a table afterwards.
    void VisitTheRoad()
    {
        Step("the main road");
        if (!LeaveTheTable())
            return;
        Visit(
            "a room's list", [&] { return TapFreeIn("classicCard", "joinButton"); },
            [&] {
                if (Shown("acceptButton"))
                    _figures.Screens.insert("rooms");
                TapFree("acceptButton");
                return Shown("createTableButton") != nullptr;
            });
        Visit(
            "store", [&] { return TapFree("storeButton"); },
            [&] {
                if (!Shown("chipButton0"))
                    return false;
                const auto uid = PlayerUid();
                const auto chips = Accounts().Find(uid) ? Accounts().Find(uid)->Chips : 0;
                Billing().ScriptPurchases({Sandbox::BillingOutcome::Purchased});
                Wait(TimeSpan::FromSeconds(1));
                if (TapFree("chipButton0") &&
                    WaitUntil([&] { return Accounts().Find(uid) && Accounts().Find(uid)->Chips > chips; },
                              ScreenShowsWithin))
                    _figures.Screens.insert("store: bought");
                // A paid purchase closes the store: the player opens it again.
                int frame = 0;
                WaitUntil(
                    [&] {
                        if (++frame % 30 == 0 && !TapFree("rightButton"))
                            TapFree("storeButton");
                        return Shown("chipButton1") && Reaches(*Shown("chipButton1"));
                    },
                    ScreenShowsWithin);
                Billing().ScriptPurchases({Sandbox::BillingOutcome::Cancelled});
                if (TapFree("chipButton1") &&
                    WaitUntil([&] { return ShownIn("storePurchaseCancelledPopupView", "closeButton") != nullptr; },
                              ScreenShowsWithin)) {
                    _figures.Screens.insert("store: cancelled");
                    Wait(TimeSpan::FromSeconds(1));
                    TapFreeIn("storePurchaseCancelledPopupView", "closeButton");
                }
                return true;
            });
        Visit(
            "race",
            [&] {
                QQuickItem* row = Shown("cardScroller");
                if (!row)
                    return false;
                row->setProperty("contentX", std::max(0.0, row->property("contentWidth").toDouble() - row->width()));
                Wait(FrameTime);
                return TapFreeIn("vedozoCard", "joinButton");
            },
            [&] { return Shown("ladder") != nullptr; });
        Visit(
            "Vured",
            [&] {
                QQuickItem* row = Shown("cardScroller");
                if (row)
                    row->setProperty("contentX", 0);
                Wait(FrameTime);
                return TapFreeIn("vuredCard", "joinButton");
            },
            [&] { return Shown("page1Text") || ShownIn("card0", "playNowButton"); });
        Visit(
            "friends", [&] { return TapFree("friendsButton"); },
            [&] { return Shown("sendRowButton") || Shown("closeButton"); });
        RewardsOnArrival();
    }

    bool LeaveTheTable()
    {
        if (PlayerTable()) {
            if (!WaitUntil([&] { return TapFree("menuButton"); }, ScreenShowsWithin))
                return false;
            Wait(TimeSpan::FromSeconds(1));
            if (!TapFree("leaveButton")) {
                PressBack();
                return false;
            }
            Moved("left the table");
        }
        return BackInTheLobby();
    }

    /// Closes what is open until the main screen shows, as a player would with the back key.
    bool BackInTheLobby()
    {
        int frame = 0;
        const bool back = WaitUntil(
            [&] {
                // The main screen: its row of game cards, and the top bar's store free to press.
                QQuickItem* store = Shown("storeButton");
                if (store && Reaches(*store) && Shown("cardScroller") && !Shown("createTableButton") &&
                    !Shown("ladder"))
                    return true;
                if (++frame % 60 == 0 && !TapFree("rightButton") && !TapFree("backButton") && !TapFree("closeButton"))
                    PressBack();
                return false;
            },
            ScreenShowsWithin);
        if (back)
            _figures.Screens.insert("lobby");
        return back;
    }

    /// Enters a screen of the road from the lobby; it counts when `shown` holds in time. Then back to the lobby.
    void Visit(const std::string& screen, const std::function<bool()>& enter, const std::function<bool()>& shown)
    {
        if (!BackInTheLobby())
            return;
        Wait(TimeSpan::FromSeconds(1));
        if (!enter())
            return;
        if (WaitUntil(shown, ScreenShowsWithin))
            _figures.Screens.insert(screen);
        Wait(TimeSpan::FromSeconds(1));
        BackInTheLobby();
    }

    /// The daily bonus and the wheels made due, and the game started again, which offers the bonus and then the
    /// wheels on arrival; the wheels are played there, and again from the main screen's wheel button.
    void RewardsOnArrival()
    {
        const auto uid = PlayerUid();
        const auto now = Accounts().Clock().UtcNow().ToUnixMilliseconds();
        if (!uid || !Accounts().Update(uid, [&](Sandbox::Account& account) {
                account.DailyBonusClaimedAt = now - TimeSpan::FromHours(25).WholeMilliseconds();
                account.CreatedAt = now - 2 * Sandbox::NewAccountRewardsWait.WholeMilliseconds();
                account.FreeSpinAt = 0;
            }))
            return;
        Quit();
        Launch();
        TapWhenFree([&] { return Shown("guestButton"); }, "guestButton");
        if (!WaitUntil([&] { return PlayerUid() == uid; }))
            return;
        // The bonus is offered first; the popups that follow it are closed until the wheel screen comes up, which
        // the player opens by the main screen's wheel button when it does not come by itself.
        bool bonus = false;
        int frame = 0;
        const bool wheels = WaitUntil(
            [&] {
                if (WheelsShown())
                    return true;
                if (++frame % 30 != 0)
                    return false;
                if (TapFree("collectButton")) {
                    bonus = true;
                    return false;
                }
                // The wheel screen's own close button would close it while its list still fills.
                if (!Shown("wheelScreen") && !TapFree("rightButton") && !TapFree("closeButton"))
                    TapWheelButton();
                return false;
            },
            ScreenShowsWithin * 2);
        if (bonus)
            _figures.Screens.insert("daily bonus");
        if (!wheels)
            return;
        _figures.Screens.insert("wheels");
        PlayTheWheels();
        Visit(
            "wheels: again from the main screen's button",
            [&] { return WaitUntil([&] { return TapWheelButton(); }, ScreenShowsWithin); },
            [&] { return WheelsShown(); });
    }

    /// Presses the main screen's wheel button, the free wheel's or the super wheel's, when a press reaches it.
    bool TapWheelButton()
    {
        return TapFreeIn("wheelButtonHolder", "freeWheel") || TapFreeIn("wheelButtonHolder", "superWheel");
    }

    /// The wheel screen's list, its first wheel ready to be pressed.
    bool WheelsShown() const
    {
        const QQuickItem* spin = ShownIn("card0", "spinButton");
        return Shown("wheelScreen") && spin && Reaches(*spin);
    }

    /// On the wheel screen: the free wheel, listed first while its spin is on offer, is spun for a watched
    /// advertisement, and a super wheel is bought in the store and spun; each prize is collected. Then the screen is
    /// closed, as a player would.
    void PlayTheWheels()
    {
        if (ShownIn("card0", "freeWheel") && TapFreeIn("card0", "spinButton") && SpinAndCollect())
            _figures.Screens.insert("wheels: the free wheel spun");
        const auto superCard = [&]() -> const char* {
            for (const char* card : {"card0", "card1", "card2", "card3"})
                if (ShownIn(card, "superWheel"))
                    return card;
            return nullptr;
        };
        if (WaitUntil([&] { return WheelsShown() && superCard(); }, ScreenShowsWithin)) {
            const char* card = superCard();
            if (!TapFreeIn(card, "spinButton")) {
                // Further down the list: the player swipes it into the middle.
                if (const QQuickItem* list = Shown("scrollParent")) {
                    const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
                    DragBetween(middle, middle - QPointF(list->width() / 3, 0));
                    Wait(TimeSpan::FromSeconds(1));
                }
            }
            Billing().ScriptPurchases({Sandbox::BillingOutcome::Purchased});
            if ((ShownIn("claimParent", "spinButton") || TapFreeIn(card, "spinButton")) && SpinAndCollect())
                _figures.Screens.insert("wheels: a super wheel bought and spun");
        }
        WaitUntil(
            [&] {
                if (!Shown("wheelScreen"))
                    return true;
                if (!TapFree("closeButton"))
                    TapFree("rightButton");
                Wait(TimeSpan::FromSeconds(0.5));
                return false;
            },
            ScreenShowsWithin);
    }

    /// Spins the wheel whose spin was just paid for, once it shows, and collects the prize once it stops: whether the
    /// server then holds no spin left to claim.
    bool SpinAndCollect()
    {
        const auto uid = PlayerUid();
        const auto unclaimed = [&] {
            const auto account = Accounts().Find(uid);
            return account ? account->UnclaimedSpins.size() : 0;
        };
        if (!WaitUntil([&] { return unclaimed() > 0 && TapFreeIn("claimParent", "spinButton"); }, ScreenShowsWithin))
            return false;
        Wait(Quadrel::Core::WheelSpin::FirstPhase + Quadrel::Core::WheelSpin::SecondPhase + TimeSpan::FromSeconds(2));
        int frame = 0;
        return WaitUntil(
            [&] {
                if (++frame % 60 == 0)
                    TapFreeIn("claimParent", "spinButton");
                return unclaimed() == 0;
            },
            ScreenShowsWithin);
    }

    // ----- what goes wrong between the moves

    void Mischief()
    {
        const auto uid = PlayerUid();
        switch (Pick(20)) {
        case 0:
        case 1:
        case 2: {
            const QSize size = _resized ? _size : Canvas;
            TapAt(QPointF(std::uniform_real_distribution(0.0, double(size.width()))(_random),
                          std::uniform_real_distribution(0.0, double(size.height()))(_random)));
            _figures.Careless.Add("taps");
            Disturbed();
            Step("a tap anywhere");
            break;
        }
        case 3:
            PressBack();
            _figures.Careless.Add("back keys");
            Disturbed();
            Step("the back key");
            break;
        case 4:
            Platform::Get<Platform::Application>().NotifyPause(true);
            Wait(TimeSpan::FromSeconds(3));
            Platform::Get<Platform::Application>().NotifyPause(false);
            _figures.Careless.Add("pauses");
            Disturbed();
            Step("a pause");
            break;
        case 5:
        case 6:
            if (uid)
                CutAndReconnect();
            break;
        case 7:
            // A reply lost on the way is a connection that broke: the game hears of it when the link goes. One
            // loss at a time, so that each is followed by its break.
            if (_losing)
                break;
            LoseTheNext(Pick(2) ? MessageId::DrawTile : MessageId::ThrowTile);
            Injected("lost replies");
            Step("a lost reply");
            break;
        case 8:
            SlowDown(TimeSpan::FromSeconds(1 + static_cast<double>(Pick(4))));
            Step("a delayed reply");
            break;
        case 9:
            Push(Any(MalformedPushes()), "malformed pushes");
            Step("a malformed push");
            break;
        case 10:
            Push(Any(HostilePushes()), "hostile pushes");
            Step("a hostile push");
            break;
        case 11: {
            auto reply = Chance(2) ? Sandbox::HttpReply::Text("unavailable", 503)
                                   : Sandbox::HttpReply::Text("{\"status\":", 200);
            WebApi().Script(WebPaths[Pick(std::size(WebPaths))], reply);
            Injected("web errors");
            Step("a web API error");
            break;
        }
        case 12: {
            auto reply = Sandbox::HttpReply::Text("late", 504);
            reply.Delay = std::chrono::milliseconds(1500);
            WebApi().Script(WebPaths[Pick(std::size(WebPaths))], reply);
            Injected("web time-outs");
            Step("a web API time-out");
            break;
        }
        case 13:
            if (Chance(4) && uid) {
                KillAndRestart();
                break;
            }
            Wait(TimeSpan::FromSeconds(1));
            break;
        case 14:
            if (Chance(2))
                Jump(TimeSpan::FromSeconds(2 + static_cast<double>(Pick(20))));
            else
                TurnCalendar(TimeSpan::FromHours(1 + static_cast<double>(Pick(30))));
            Injected("clock jumps");
            Step("a clock jump");
            break;
        case 15:
            _size = WindowSizes[Pick(std::size(WindowSizes))];
            _resized = _size != Canvas;
            ResizeWindow(_size);
            Injected("resizes");
            Step("a resize");
            break;
        default:
            if (uid && Chance(8)) {
                BreakByAnOversizeFrame();
                break;
            }
            Wait(TimeSpan::FromSeconds(std::uniform_real_distribution(0.5, 4.0)(_random)));
            Step("a wait");
            break;
        }
    }

    /// Every message of the table alike leaves the server `delay` late until the hand ends, so that they stay in
    /// order, as one slow connection keeps them: a shorter delay would let later messages overtake, so the first
    /// delay of a hand holds.
    void SlowDown(TimeSpan delay)
    {
        if (_delay == TimeSpan::Zero())
            _delay = delay;
        for (const int command : TableMessages)
            GameServer().Control().Delay(command, _delay);
        Injected("delayed replies");
    }

    void Push(const std::string& text, const std::string& kind)
    {
        GameServer().Control().Push(PlayerUid(), text);
        Injected(kind);
        _steps.back() += ": " + text;
    }

    /// Hangs up on the player; the game must come back to the same seat with the same rack.
    void CutAndReconnect()
    {
        const auto uid = PlayerUid();
        GameServer().Control().Cut(uid);
        Injected("dropped connections");
        Step("a dropped connection");
        ComeBack(uid, "no reconnection");
    }

    /// Sends the player a frame longer than any message may be: the game must drop that connection and read nothing
    /// more of it, ask the player, as after any lost connection, whether to connect again, and on his answer come
    /// back on a new connection to the same seat with the same rack.
    void BreakByAnOversizeFrame()
    {
        const auto uid = PlayerUid();
        GameServer().Control().Push(uid, std::string(Quadrel::Core::RawParser::MaxFrameSize + 1, 'x'));
        Injected("oversize frames");
        Step("an oversize frame");
        if (!WaitUntil([&] { return PlayerUid() != uid; }, ReconnectedWithin)) {
            Fail("the connection that brought an oversize frame was kept");
            return;
        }
        // The player presses nothing until the game asks: the connection comes back when he answers, as after any
        // lost connection, and a game that dropped it and said nothing would leave him at a table that never moves.
        const std::string question = Quadrel::Core::Util::Localized("disconnected");
        if (!WaitUntil([&] { return ShownWhere("rightButton", "messageLabel", question) != nullptr; },
                       ReconnectedWithin)) {
            Fail("after an oversize frame the game did not ask whether to connect again");
            return;
        }
        ComeBack(uid, "no reconnection after an oversize frame");
    }

    /// Waits, clearing the way as a player would, until the player is signed in again, and judges the rack then.
    void ComeBack(std::int64_t uid, const std::string& failure)
    {
        const bool back = WaitUntil(
            [&] {
                if (PlayerUid() == uid)
                    return true;
                ClearTheWay();
                return false;
            },
            ReconnectedWithin);
        Disturbed();
        if (!back) {
            Fail(failure);
            return;
        }
        // The game signs in again behind its curtain, which hides the table until the table is built anew from the
        // sign-in's reply; a slow web API keeps it there for long. The rack is judged once the player sees it.
        TileView* free = nullptr;
        if (!UntilTheRackIsFree(free))
            return;
        if (_sabotage == Sabotage::TileLostOnReconnection && !_sabotaged) {
            _sabotaged = true;
            // Once the table is restored: the restoring would draw the rack anew.
            Wait(TimeSpan::FromSeconds(3));
            if (const auto rack = TilesIn(false); !rack.empty())
                rack.front()->GetNode().Destroy();
            Wait(FrameTime);
        }
        Disturbed();
        RackFollows("a reconnection");
    }

    /// Kills the program between two steps and starts it again; the guest is back at the same seat.
    void KillAndRestart()
    {
        Injected("kills and restarts");
        Step("a kill and restart");
        if (_resized) {
            _resized = false;
        }
        StartAgainAfterACut();
        Disturbed();
        TileView* free = nullptr;
        if (!testing::Test::HasFatalFailure() && UntilTheRackIsFree(free))
            RackFollows("a restart");
    }

    void Plant()
    {
        switch (_sabotage) {
        case Sabotage::None: break;
        case Sabotage::OverlayLeft: {
            // Shown again whenever anything hides it, as a screen that forgot it would leave it.
            const auto loading = Services()->Get<Quadrel::Core::ILoadingController>();
            WatchFrames([loading] {
                if (!loading->IsActive())
                    loading->Show();
            });
            Wait(TimeSpan::FromSeconds(2));
            AtTheTable("the loading overlay");
            break;
        }
        case Sabotage::TileLostOnReconnection: CutAndReconnect(); break;
        case Sabotage::LateDeal:
            // The next deal, and what follows it, is held back.
            EndHand();
            GameServer().Control().Delay(MessageId::GameStart, TimeSpan::FromSeconds(15));
            AtTheTable("a deal drawn late", true);
            break;
        case Sabotage::TurnNeverOpens:
            WatchFrames([this] {
                const auto services = Services();
                const auto game = services ? services->Get<Quadrel::Core::ActiveGameModel>() : nullptr;
                if (!game || !game->IsGameActive || !game->IsMyTurn())
                    return;
                for (auto* view : Platform::Scene::Current().FindAll<TileView>()) {
                    const auto* container = view->GetContainer();
                    if (dynamic_cast<const Quadrel::Core::PoolView*>(container) ||
                        dynamic_cast<const Quadrel::Core::StackView*>(container))
                        view->SetInputEnabled(false);
                }
            });
            break;
        case Sabotage::FacesOneHigher:
            // As a decoding of the identifier that is one off would draw them, the indicator too.
            WatchFrames([this] {
                for (auto* view : Platform::Scene::Current().FindAll<TileView>())
                    if (QQuickItem* item = view->GetTile() ? view->Root() : nullptr;
                        item && item->property("number").toInt() > 0)
                        item->setProperty("number", view->GetTile()->Index() + 1);
                const auto services = Services();
                const auto game = services ? services->Get<Quadrel::Core::ActiveGameModel>() : nullptr;
                for (auto* pool : Platform::Scene::Current().FindAll<Quadrel::Core::PoolView>())
                    if (QQuickItem* item = pool->Root();
                        item && game && game->Trump() >= 0 && game->Trump() < Quadrel::Core::Tile::FirstFakeJokerId)
                        item->setProperty("indicatorNumber", Quadrel::Core::Tile(game->Trump()).Index() + 1);
            });
            break;
        case Sabotage::RackFaceDown:
            WatchFrames([] {
                for (auto* view : Platform::Scene::Current().FindAll<TileView>())
                    if (QQuickItem* item = view->GetTile() ? view->Root() : nullptr;
                        item && dynamic_cast<const Quadrel::Core::BasicPlayerRackView*>(view->GetContainer()))
                        item->setProperty("back", true);
            });
            break;
        case Sabotage::NoReconnection: {
            const auto uid = PlayerUid();
            WatchFrames([this, uid] {
                if (PlayerUid() == uid)
                    GameServer().Control().Cut(uid);
            });
            CutAndReconnect();
            break;
        }
        }
    }

    void Report() const
    {
        std::cout << "soak: seed " << SoakSeed() << "; " << _figures.Hands << " hands; " << _figures.Moves.Total()
                  << " moves (" << _figures.Moves.Detail() << "); " << _figures.RefusalsMet.Total() << " refusals met ("
                  << _figures.RefusalsMet.Detail() << "); " << _figures.Faults.Total() << " faults injected ("
                  << _figures.Faults.Detail() << "); careless " << _figures.Careless.Detail() << "; "
                  << _figures.Screens.size() << " screens visited (" << testing::PrintToString(_figures.Screens)
                  << "); " << _figures.Turns << " turns of the player: " << _figures.Tried
                  << " draws, discards and finishes tried, " << _figures.Accepted << " of his accepted, "
                  << _figures.TimedOut << " played for him at their time-out, " << _figures.Unanswered
                  << " tried and unanswered under a fault; " << _figures.FacesChecked << " tile faces checked; "
                  << _figures.Stuck << " stuck, " << _figures.RackMismatches << " rack mismatches" << std::endl;
    }

    void Step(std::string what)
    {
        _steps.push_back("hand " + std::to_string(_hand) + ": " + what);
        if (_steps.size() > 40)
            _steps.pop_front();
        _step = std::move(what);
    }
    void Moved(const std::string& what)
    {
        _figures.Moves.Add(what);
        Step(what);
    }
    void Injected(const std::string& what)
    {
        _figures.Faults.Add(what);
        _steps.push_back("hand " + std::to_string(_hand) + ": " + what);
        Disturbed();
    }
    /// Notes that a fault or a careless step has just been, or has just ended: a turn under way then may end with no
    /// move of the player's carried out.
    void Disturbed() { _disturbedAt = Accounts().Clock().Elapsed(); }

    std::string Any(const std::vector<std::string>& texts) { return texts[Pick(texts.size())]; }
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }
    bool Chance(int oneIn) { return Pick(static_cast<std::size_t>(oneIn)) == 0; }

    std::shared_ptr<Sandbox::AdsSdkPlugin> _ads = std::make_shared<Sandbox::AdsSdkPlugin>();
    std::mt19937_64 _random{SoakSeed()};
    Figures _figures;
    std::vector<std::string> _failures;
    Sabotage _sabotage = Sabotage::None;
    bool _sabotaged = false;
    int _hand = 0;
    std::string _step = "the start";
    /// The latest steps of the player and the faults, for a failure's message.
    std::deque<std::string> _steps;
    int _clearing = 0;
    /// How often in a row a press on the rack opened something instead of moving a tile.
    int _pressedAgain = 0;
    bool _resized = false;
    /// Every draw, discard and finish that the player tries is refused.
    bool _refuseEveryMove = false;
    /// The message whose loss is armed: once it is lost, the connection goes.
    int _losing = 0;
    /// How late the table's messages leave the server in this hand, if they are held back.
    TimeSpan _delay;
    /// When the latest fault or careless step was, or ended, on the stepped clock.
    TimeSpan _disturbedAt = TimeSpan::FromSeconds(-1e6);
    /// Whether the player has tried a draw, a discard or a finish on the turn under way.
    bool _triedToMove = false;
    QSize _size = Canvas;
};

TEST_F(SoakJourney, MalformedAndHostilePushesLeaveTheTableAsItWas)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto pushes = MalformedPushes();
    std::ranges::copy(HostilePushes(), std::back_inserter(pushes));
    ASSERT_TRUE(AtTheTable("sitting down", true));
    for (const auto& push : pushes) {
        Push(push, "a push");
        Wait(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(AtTheTable("the push " + push) && RackFollows("the push " + push)) << push;
    }
}

TEST_F(SoakJourney, ARefusedDrawAndARefusedDiscardLeaveTheRackAsTheServerHoldsIt)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    ASSERT_TRUE(MyTurn());
    const int seat = *PlayerTable()->SeatOf(PlayerUid());
    RefuseEveryMove(true);
    EXPECT_TRUE(Draw(seat));
    RefuseEveryMove(false);
    ASSERT_TRUE(Draw(seat));
    RefuseEveryMove(true);
    EXPECT_TRUE(Discard());
    EXPECT_EQ(Found().RefusalsMet.Total(), 2) << Found().RefusalsMet.Detail();
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

TEST_F(SoakJourney, ARackHiddenWhileASlowSignInRebuildsTheTableIsJudgedOnceTheTableShows)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    const auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    ASSERT_TRUE(WaitUntil(
        [&] {
            return table->CurrentHand()->Turn() == seat && ServerRack().size() == 14 && ScreenRack() == ServerRack();
        },
        StuckAfter * 3))
        << "no turn to draw in";
    Wait(BetweenPresses);

    // The draw reaches the server and its reply is lost: the rack keeps the face-down tile. The connection then
    // drops, and the sign-in after it is slow to end, as it is when the web API answers late: the table stays
    // hidden until the room cards come.
    GameServer().Control().Drop(MessageId::DrawTile);
    GameServer().Control().Delay(MessageId::RoomCardInfo, RackFollowsWithin * 2);
    const auto pile = TilesIn(true);
    const auto rack = TilesIn(false);
    ASSERT_FALSE(pile.empty() || rack.empty());
    DragBetween(OnScreen(pile.back()->GetNode()), OnScreen(rack.front()->GetNode()));
    ASSERT_TRUE(WaitUntil([&] { return ServerRack().size() == 15; }, TimeSpan::FromSeconds(3)));
    Wait(TimeSpan::FromSeconds(1));
    ASSERT_THAT(ScreenRack(), testing::Contains(Quadrel::Core::Tile::PooledTileId)) << "the reply was not lost";

    CutAndReconnect();
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(ScreenRack(), ServerRack());
}

TEST_F(SoakJourney, TheQuestionAfterADroppedConnectionIsAnsweredOverAMessageBeneathIt)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    // A first drop, answered: the layer of its question comes into the window's items before the layer of the
    // messages. Then a message with one button, named as the question's, as the time bonus tells its prize, and a
    // second drop, whose question hides the message whole.
    CutAndReconnect();
    ASSERT_TRUE(AtTheTable("back at the table"));
    Services()->Get<Quadrel::Core::IBasicPopupManager>()->CreateBasicPopup(
        Quadrel::Core::BasicPopupModel::Builder()
            .SetMessage("You won 100 chips")
            .SetRightButton({.Type = Quadrel::Core::PopupButtonType::Check, .IsDisposableOnAction = true})
            .Build(),
        false);
    ASSERT_TRUE(WaitUntil([&] { return Shown("rightButton") != nullptr; }, ScreenShowsWithin));
    CutAndReconnect();
    EXPECT_TRUE(AtTheTable("the second reconnection"));
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

TEST_F(SoakJourney, APressOnTheTileThatTheTurnPlayedAtItsTimeOutLetGoIsMadeOnAnother)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    // A hand dealt from now on that the player starts, holding a fifteenth tile to let go first: when the time runs
    // out, the server lets go the last tile that it dealt him.
    const auto startsIt = [&] {
        const auto* table = PlayerTable();
        const auto seat = table ? table->SeatOf(PlayerUid()) : std::nullopt;
        return seat && table->IsPlaying() && table->CurrentHand()->Turn() == *seat &&
               table->CurrentHand()->HasDrawn() && table->CurrentHand()->Stack(*seat).empty();
    };
    for (int hand = 0; hand < 8 && (hand == 0 || !startsIt()); ++hand) {
        const int dealt = PlayerTable()->HandId();
        EndHand();
        WaitUntil(
            [&] {
                const auto* table = PlayerTable();
                return table && table->IsPlaying() && table->HandId() != dealt;
            },
            StuckAfter);
    }
    ASSERT_TRUE(startsIt()) << "the player started no hand";
    const auto started = Accounts().Clock().Elapsed();
    const int seat = *PlayerTable()->SeatOf(PlayerUid());
    const int last = PlayerTable()->CurrentHand()->Rack(seat).back();
    ASSERT_TRUE(WaitUntil([&] { return ScreenRack() == ServerRack(); }, DealDrawnWithin));
    // The finger goes for that tile while the time runs out, and the server lets it go before the press.
    WaitTill(started + SoakPace().Turn - BetweenPresses / 2);
    TileView* tile = nullptr;
    for (auto* view : TilesIn(false))
        if (view->GetTile()->Id() == last)
            tile = view;
    ASSERT_NE(tile, nullptr);
    const int presses = Found().Moves.Of("rearranged");
    EXPECT_TRUE(MovesOnPress(*tile));
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().Moves.Of("rearranged"), presses + 2) << "the press was not made on another tile";
    EXPECT_THAT(ScreenRack(), testing::Not(testing::Contains(last)));
}

TEST_F(SoakJourney, APressOnATileThatThePanelOpenedJustBeforeSlidesOverIsMadeOnAFreeOne)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    // The tile at the right end of the rack, free as the chat opens and under its panel once it has slid in.
    const auto rightmost = [&] {
        TileView* found = nullptr;
        for (auto* tile : TilesIn(false))
            if (!tile->IsShowingBack() && PressReaches(*tile) &&
                (!found || OnScreen(tile->GetNode()).x() > OnScreen(found->GetNode()).x()))
                found = tile;
        return found;
    };
    // A tile laid at the rack's right end first.
    TileView* last = rightmost();
    ASSERT_NE(last, nullptr);
    const QPointF end = OnScreen(last->GetNode());
    DragBetween(end, QPointF(Canvas.width() * 0.85, end.y()));
    Wait(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(TapFree("chatButton"));
    TileView* tile = rightmost();
    ASSERT_NE(tile, nullptr);
    const int presses = Found().Moves.Of("rearranged");
    EXPECT_TRUE(MovesOnPress(*tile));
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().Moves.Of("rearranged"), presses + 1);
}

TEST_F(SoakJourney, APressThatTheTurnPlayedAtItsTimeOutSendsBackIsMadeAgain)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    const auto started = StartOfTheNextTurn();
    ASSERT_TRUE(started);
    const auto rack = ServerRack();
    const auto discards = GameServer().Control().ReceivedWith(MessageId::ThrowTile).size();
    // The finger takes the tile just before the turn's time runs out: the server draws for the player and lets that
    // same tile go, which leaves its rack as it was, and the rack sends the held tile back to its cell.
    WaitTill(*started + SoakPace().Turn - BetweenPresses - FrameTime * 3);
    TileView* tile = FreeRackTile();
    ASSERT_NE(tile, nullptr);
    const int presses = Found().Moves.Of("rearranged");
    EXPECT_TRUE(MovesOnPress(*tile));
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().Moves.Of("rearranged"), presses + 2) << "the first press was not sent back";
    EXPECT_EQ(ServerRack(), rack);
    EXPECT_EQ(GameServer().Control().ReceivedWith(MessageId::ThrowTile).size(), discards);
}

TEST_F(SoakJourney, TheRackCheckWaitsForTheTurnPlayedAtItsTimeOutThroughASlowConnection)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    const auto started = StartOfTheNextTurn();
    ASSERT_TRUE(started);
    const int seat = *PlayerTable()->SeatOf(PlayerUid());
    // A draw that meets a refusal now and then is made again.
    for (int attempt = 0; attempt < 3 && !PlayerTable()->CurrentHand()->HasDrawn(); ++attempt) {
        ASSERT_TRUE(Draw(seat));
        Wait(TimeSpan::FromSeconds(1));
    }
    ASSERT_TRUE(PlayerTable()->CurrentHand()->HasDrawn());
    // A refused discard two seconds before the turn's time runs out (after the wait between presses and the drag's
    // frames): the refusal and the server's discard for the player, of the tile drawn, reach the player four seconds
    // late each, the latter six seconds after the move.
    SlowDown(TimeSpan::FromSeconds(4));
    WaitTill(*started + SoakPace().Turn - TimeSpan::FromSeconds(2) - BetweenPresses - FrameTime * 33);
    RefuseEveryMove(true);
    EXPECT_TRUE(Discard());
    RefuseEveryMove(false);
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().RefusalsMet.Of("discard"), 1);
    EXPECT_EQ(ServerRack().size(), 14u) << "the server did not play the turn";
}

TEST_F(SoakJourney, AMessageLostOfTheTurnThatTheServerPlaysForThePlayerBreaksTheLinkBeforeTheRackIsJudged)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    const auto started = StartOfTheNextTurn();
    ASSERT_TRUE(started);
    // The server's discard for the player, when the turn's time runs out, is lost on the way; its draw arrives.
    LoseTheNext(MessageId::ThrowTile);
    WaitTill(*started + SoakPace().Turn + TimeSpan::FromSeconds(1));
    ASSERT_FALSE(GameServer().Control().IsDropping(MessageId::ThrowTile)) << "nothing was lost";
    EXPECT_TRUE(RackFollows("the turn played for the player"));
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().Faults.Of("dropped connections"), 1);
}

TEST_F(SoakJourney, AnOversizeFrameDropsTheConnectionAndThePlayerComesBackToTheSameSeat)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    const auto seat = PlayerTable()->SeatOf(PlayerUid());
    BreakByAnOversizeFrame();
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().Faults.Of("oversize frames"), 1);
    EXPECT_TRUE(AtTheTable("back after the oversize frame"));
    ASSERT_NE(PlayerTable(), nullptr);
    EXPECT_EQ(PlayerTable()->SeatOf(PlayerUid()), seat);
    EXPECT_EQ(ScreenRack(), ServerRack());
}

TEST_F(SoakJourney, AResizedWindowLaysTheTableOutForItsSizeAndTheRackTakesAPress)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(AtTheTable("sitting down", true));
    for (const QSize size : WindowSizes) {
        ResizeWindow(size);
        Wait(TimeSpan::FromSeconds(1));
        const QRectF window(QPointF(0, 0), QSizeF(size));
        for (const auto* tile : TilesIn(false))
            EXPECT_TRUE(window.contains(OnScreen(tile->GetNode())))
                << "a tile of the rack lies outside the window of " << size.width() << " x " << size.height();
        EXPECT_TRUE(AtTheTable("a resize"));
    }
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

TEST_F(SoakJourney, HandAfterHandWithACarelessPlayer)
{
    const int hands = HandsToPlay();
    Play(hands);
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(Found().Hands, hands);
}

/// The soak's own test: each fault planted in the game makes the run fail, with the verdict that sees it.
class SoakVerdicts : public SoakJourney, public testing::WithParamInterface<std::pair<Sabotage, const char*>>
{};

TEST_P(SoakVerdicts, CatchAPlantedFault)
{
    const auto [sabotage, verdict] = GetParam();
    Sabotaging(sabotage);
    Play(2);
    ASSERT_THAT(Failures(), testing::Not(testing::IsEmpty())) << "the soak passed over the planted fault";
    EXPECT_THAT(Failures().front(), testing::HasSubstr(verdict));
    // The fault goes before the app does, so that it quits from a screen at rest.
    WatchFrames({});
    Wait(TimeSpan::FromSeconds(3));
}

INSTANTIATE_TEST_SUITE_P(Planted, SoakVerdicts,
                         testing::Values(std::pair(Sabotage::OverlayLeft, "something covers the rack"),
                                         std::pair(Sabotage::TileLostOnReconnection,
                                                   "after a reconnection: the rack on screen"),
                                         std::pair(Sabotage::LateDeal, "after the deal: the rack on screen"),
                                         std::pair(Sabotage::NoReconnection, "no reconnection"),
                                         std::pair(Sabotage::TurnNeverOpens, "ended with no move of his accepted"),
                                         std::pair(Sabotage::FacesOneHigher, "is drawn with"),
                                         std::pair(Sabotage::RackFaceDown, "is drawn with its back in the rack")),
                         [](const auto& info) {
                             switch (info.param.first) {
                             case Sabotage::OverlayLeft: return "AnOverlayLeftForGood";
                             case Sabotage::TileLostOnReconnection: return "ARackMissingATileAfterAReconnection";
                             case Sabotage::LateDeal: return "ADealDrawnLate";
                             case Sabotage::NoReconnection: return "NoReconnection";
                             case Sabotage::TurnNeverOpens: return "ATurnThatNeverOpens";
                             case Sabotage::FacesOneHigher: return "TilesDrawnOneHigher";
                             case Sabotage::RackFaceDown: return "ARackShowingItsTilesFaceDown";
                             default: return "None";
                             }
                         });
