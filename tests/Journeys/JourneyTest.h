#pragma once

#include "Platform/Quick/DesktopSession.h"
#include "Runtime/SteppedClock.h"
#include "sandbox/GameServer/GameServer.h"
#include "sandbox/Plugins/StandInStore.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/WebServers.h"

#include <gtest/gtest.h>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class JourneyPeer;
class QQuickItem;

namespace Platform {
class Node;
}

namespace Sandbox {
class Table;
}

namespace Quadrel::Core {
class TileView;
}

/// Where a journey's program dies on the way of a purchase.
enum class PurchaseStop {
    /// The store has charged, but its answer never reaches the program.
    BeforeTheStoreAnswers,
    /// The store has answered; the web API keeps asking for the receipt again and has credited nothing yet.
    WhileTheServerVerifies,
    AfterTheServerCredited,
    AfterTheStoreConsumed,
};
inline constexpr PurchaseStop EveryPurchaseStop[] = {
    PurchaseStop::BeforeTheStoreAnswers, PurchaseStop::WhileTheServerVerifies, PurchaseStop::AfterTheServerCredited,
    PurchaseStop::AfterTheStoreConsumed};

/// A journey: the desktop program's first scene and composition root in an offscreen window on the stepped clock,
/// against the sandbox's web and game servers in this process. The player is driven only by pointer and keys
/// through the window; the servers are read to check the outcome. A QML warning or a text without a translation
/// fails the journey.
class JourneyTest : public testing::Test
{
protected:
    /// Longest stepped time a journey waits for one thing to happen on screen.
    static constexpr Runtime::TimeSpan PatienceLimit = Runtime::TimeSpan::FromSeconds(60);
    static constexpr Runtime::TimeSpan FrameTime = Runtime::TimeSpan::FromMilliseconds(16);
    /// The gift that the web API announces to newcomers once a journey adds it with `WebApi().AddGiftLinkEvent`.
    static constexpr std::string_view WelcomeEvent = "welcome";
    /// The key with which the web API checks the social network's access tokens.
    static constexpr std::string_view SocialTokenKey = "journey-social-key";

    /// Bots think for a stepped second, so that a journey sees each of their turns, and deal at once.
    static Sandbox::Pace Unhurried();

    /// `serverSeed` seeds the game server's shuffles and bots, so that a run can be told apart from another and
    /// repeated.
    explicit JourneyTest(Sandbox::Pace pace = Unhurried(), std::uint64_t serverSeed = 5);
    ~JourneyTest() override;

    /// Starts the program on the journey's data folder, as a launch by the player would.
    void Launch();
    /// Ends the program as closing the window does; the data folder and the servers stay.
    void Quit();
    /// The next launches run on the data folder of that name, as a second install on the same machine would; the
    /// first install's is "app".
    void UseInstall(std::string name) { _install = std::move(name); }
    /// The next launches are started with the developer switch, which brings the developer overlay.
    void UseDeveloperSwitch(bool on) { _developer = on; }

    /// Shows the program's window, as the desktop host does when it runs by itself: Qt's own lists lay out their rows,
    /// and take the pointer, only in a window that is shown.
    void ShowWindow();
    /// Gives the program's window that size, as a player who drags its edge does.
    void ResizeWindow(QSize size);
    /// The data folder of the install that the program runs on.
    std::filesystem::path DataFolder() const;
    /// Runs frames for that much stepped time.
    void Wait(Runtime::TimeSpan span);
    /// Moves the date and time of day on by `span` at once, as a day away from the game would; the timers under way
    /// are not hurried by it.
    void TurnCalendar(Runtime::TimeSpan span);
    /// Has `watch` run after every frame from now on; an empty function stops it.
    void WatchFrames(std::function<void()> watch) { _watch = std::move(watch); }
    /// Runs frames until `done` holds; false after `limit` of stepped time.
    bool WaitUntil(const std::function<bool()>& done, Runtime::TimeSpan limit = PatienceLimit);

    /// The visible item that a view exposes under `field` (its QML property), if one is on screen.
    QQuickItem* Shown(const char* field) const;
    /// Every visible item that a view exposes under `field`, front-most first.
    std::vector<QQuickItem*> ShownAll(const char* field) const;
    /// The visible item `field` of the view item `view` on screen (a seat's button, a card's join button).
    QQuickItem* ShownIn(const char* view, const char* field) const;
    /// The visible item `field` of the front-most view whose item `label` reads `text` (the avatar of a named
    /// player's seat).
    QQuickItem* ShownWhere(const char* field, const char* label, const std::string& text) const;
    /// The text of `label`, a field of the view item `field` on screen; empty when either is missing.
    std::string TextOf(const char* field, const char* label) const;
    /// Waits until the view field is on screen and taps its middle; fails the journey when it never shows.
    void Tap(const char* field);
    /// The same for the item `field` of the view item `view`.
    void TapIn(const char* view, const char* field);
    void TapAt(QPointF window);
    /// Whether a press in the middle of the item reaches it, with no popup, curtain or loading overlay over it.
    bool Reaches(const QQuickItem& item) const;
    /// Presses at `from`, moves the pointer in steps to `to` over half a second, and releases there.
    void DragBetween(QPointF from, QPointF to);
    /// Where the middle of a world object lies in the window.
    QPointF OnScreen(const Platform::Node& node) const;
    void PressBack();
    /// Types the text into the input that has the focus in place of what it held, then presses Return, which ends
    /// the editing.
    void TypeText(const std::string& text);
    /// Types the text key by key into the input that has the focus, after what it holds, and presses nothing else.
    void TypeKeys(const std::string& text);
    void PressReturn();
    /// Waits until `find` gives an item that a press reaches, and taps its middle.
    void TapWhenFree(const std::function<QQuickItem*()>& find, const std::string& what);
    /// Moves the clock on at once, as a player who leaves the device for that long would.
    void Jump(Runtime::TimeSpan span);
    /// Writes the screen as it is now into the folder named by JOURNEY_SHOTS, if set, for a failure's message.
    std::string Keep(const std::string& name);

    /// The journeys' shared road: terms accepted, signed in as a guest, on the main screen.
    void SignInAsNewGuest();
    /// From the main screen: the rooms of that card (classic or special), the room offered first, until its table
    /// list shows.
    void EnterTableList(const char* card = "classicCard");
    /// On a room's table list: waits until the first card shows `seated` players and taps its first free seat.
    void TapAFreeSeatOnceSeated(int seated);
    /// From the main screen: play now, until the player is seated at a table whose hand is dealt.
    void SitDownByPlayNow();

    std::int64_t PlayerUid() const;
    /// The chips as the top bar writes them, whatever the group separator; -1 while no top bar shows.
    std::int64_t BarChips() const;
    /// The digits of a label's text read as one number, whatever the group separator; -1 without a label.
    static std::int64_t NumberIn(const QQuickItem* label);
    /// The player's name as the table shows it to the others.
    std::string PlayerName();
    Sandbox::Table* PlayerTable();
    /// The player's tiles as the server holds them, sorted; empty when not seated at a hand.
    std::vector<int> ServerRack();
    /// The tile views that lie in the player's rack, or the face-down top tile of the draw pile.
    static std::vector<Quadrel::Core::TileView*> TilesIn(bool pile);
    /// The tiles drawn in the player's rack on screen, sorted.
    std::vector<int> ScreenRack() const;
    /// Waits until the player's table gives him the turn and his rack on screen is the one the server holds.
    bool WaitForOwnTurn(Runtime::TimeSpan limit);

    Sandbox::GameServer& GameServer() { return *_game; }
    /// The maker's services, whose experiment assignments a journey may set before the sign-in asks for them.
    Sandbox::MakerApi& Maker() { return _web->Maker(); }
    /// Where the maker's services listen, ending with "/": the pages they serve to people lie under it.
    std::string MakerBaseUrl() const { return _web->MakerBaseUrl(); }
    /// The game's web API, whose gift links a journey may add.
    Sandbox::GameWebApi& WebApi() { return _web->Game(); }
    /// The accounts as the servers hold them.
    Sandbox::State& Accounts() { return _state; }
    /// The stand-in store's purchase sheet, whose answers a journey may script; present while the program runs.
    Sandbox::BillingPlugin& Billing() { return *_store; }
    /// Runs `provide` at each launch, before the game starts, to give the host a facility that the phone would have
    /// (an offer wall, say); the facility lasts as long as that run of the program.
    void ProvideAtStart(std::function<void()> provide) { _provideAtStart = std::move(provide); }
    /// Taps `button`, which starts a purchase (the store's sheet left unanswered for the first stop), and waits until
    /// the purchase has reached `stop`; `credited` tells when the server has credited it.
    void BuyUntil(PurchaseStop stop, const char* button, const std::function<bool()>& credited);
    /// The second player: the program on the install "peer", in a process of its own, started at the first call
    /// and running a frame with every frame of the journey from then on.
    JourneyPeer& Peer();

    /// The same for a purchase that `start` begins by pointer.
    void BuyUntil(PurchaseStop stop, const std::function<void()>& start, const std::function<bool()>& credited);
    /// Kills the program, so that what it would write on its way out is lost, and starts it again, signed in as the
    /// same guest; the web API takes receipts again.
    void StartAgainAfterACut();
    /// The common context of the running program's composition root; empty while it does not run.
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Services() const;

private:
    friend class JourneyPeer;

    void RunFrame();

    QTemporaryDir _data;
    std::shared_ptr<Runtime::SteppedClock> _clock = std::make_shared<Runtime::SteppedClock>();
    Sandbox::State _state;
    std::unique_ptr<Sandbox::WebServers> _web;
    std::shared_ptr<Sandbox::GameServer> _game;
    std::unique_ptr<Platform::DesktopSession> _session;
    std::unique_ptr<Sandbox::BillingPlugin> _store;
    std::filesystem::path _settings;
    std::string _install = "app";
    bool _developer = false;
    std::function<void()> _watch;
    std::function<void()> _provideAtStart;
    std::unique_ptr<JourneyPeer> _peer;
};
