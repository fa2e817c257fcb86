/*
 * Runs the real desktop program in this process against local web and game servers, all on one
 * stepped clock, and plays it through its window. `RunFrame` is the heart: it moves the clock,
 * runs the client and the second player's program, then polls the game server, and the waits, taps
 * and key presses advance the journey through it. Checks compare two sides, the items on screen
 * and the state held by the servers. The servers and the data folder belong to the fixture and
 * outlive the single runs, so a journey can quit and launch again and find its account.
 */
#include "JourneyTest.h"

#include "JourneyPeer.h"
#include "Screen/JourneyScreen.h"

#include "Core/Contexts/MainStarter.h"
#include "Core/Game/Tile.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/SceneWindow.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Tools/Developer/DeveloperOverlay.h"
#include "sandbox/GameServer/GiftCatalogue.h"
#include "sandbox/GameServer/Play/Member.h"
#include "sandbox/GameServer/Play/Table.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QResizeEvent>
#include <QTest>

#include <algorithm>

using namespace Runtime;

// Starts from the instant pace and gives back just two delays, so a journey has time to see a
// bot's turn and the end of a hand.
Sandbox::Pace JourneyTest::Unhurried()
{
    Sandbox::Pace pace = Sandbox::Pace::Instant();
    pace.BotThink = TimeSpan::FromSeconds(1);
    pace.NextHand = TimeSpan::FromSeconds(11);
    return pace;
}

// Builds the servers before a client exists. The order matters: the game server opens before its
// port is passed to the web API, and the settings file comes last because it holds the addresses
// and ports of both.
JourneyTest::JourneyTest(Sandbox::Pace pace, std::uint64_t serverSeed) :
    _state(Sandbox::StateOptions{.Seed = 11, .Clock = _clock.get()})
{
    Journeys::OffscreenApplication("journeys_tests");
    Journeys::StartCollectingQmlWarnings();

    // The client's packaged salts are the servers' too, as the sandbox program arranges.
    Sandbox::WebServerOptions web =
        Sandbox::PackagedServerOptions(std::filesystem::path(QUADREL_ASSETS_DIR) / "Settings");
    web.Game.WelcomeEventId = std::string(WelcomeEvent);
    web.Game.SocialTokenKey = std::string(SocialTokenKey);
    // The self-running sale would greet every journey in the lobby, so journeys run without it.
    web.Game.AutoCampaign = false;
    // The weekly offer to link an e-mail address would greet every new player; the journeys that want it ask.
    web.Game.LinkingEmailOffered = false;
    // A newcomer's lobby stays clear of the daily bonus and the wheels for weeks, also for a journey that turns the
    // calendar; a journey that wants them moves the account's dates back.
    web.Game.RewardsWaitForNewAccounts = true;
    const auto appId = web.Game.MakerAppId;
    _web = std::make_unique<Sandbox::WebServers>(_state, web);
    _web->Start();

    // The gifts of the client's packaged catalogue, as the sandbox program sells them.
    _game = New<Sandbox::GameServer>(
        Sandbox::GameServerOptions{
            .Seed = serverSeed,
            .Pace = pace,
            .Gifts = Sandbox::LoadGiftPrices(std::filesystem::path(QUADREL_ASSETS_DIR) / "Data" / "Profile")},
        _state, *_clock);
    _game->Open();
    _web->Game().SetGameServers({{"127.0.0.1", _game->Port(), false}});

    const auto web_ = _web->GameBaseUrl();
    const auto maker = _web->MakerBaseUrl();
    // The development, test and production addresses all lead to the same local server, so the
    // client stays with it whichever it picks.
    const Platform::JsonValue settings = Platform::JsonValue::Members{
        {"DevWebServerBaseUrl", web_},
        {"TestWebServerBaseUrl", web_},
        {"ProdWebServerBaseUrl", web_},
        {"CorvaneServiceUrl", maker},
        {"CorvaneJwtServiceUrl", maker},
        {"CorvanePrivacyPortalUrl", maker + "portal"},
        {"CorvaneInternalServiceUrl", maker},
        {"DevCorvaneAppId", std::to_string(appId)},
        {"ProdCorvaneAppId", std::to_string(appId)},
        {"FacebookGraphUrl", web_},
        {"LogCollectionBaseUrl", web_},
        {"SandboxHost", "127.0.0.1"},
        {"SandboxWebApiPort", _web->GamePort()},
        {"SandboxMakerApiPort", _web->MakerPort()},
        {"SandboxGameServerPort", _game->Port()},
        // The social network's stand-in signs in with tokens that the web API accepts.
        {"SandboxSocialTokenKey", std::string(SocialTokenKey)},
    };
    // Lies beside the install folders, not in one, so that every install and the second player
    // read the same settings.
    _settings = std::filesystem::path(_data.path().toStdString()) / "settings.json";
    Platform::WriteFileAtomically(_settings, settings.ToString());
}

JourneyTest::~JourneyTest()
{
    // Asked before `Quit`, while the session and its services still exist.
    if (_session) {
        if (const auto texts = Platform::Find<Platform::Localization>()) {
            for (const auto& term : texts->MissingTerms())
                ADD_FAILURE() << "No text for the key " << term;
        }
    }
    // The programs end before the servers they talk to, and warnings are collected until the end,
    // so those raised while closing count too.
    Quit();
    _peer.reset();
    _game->Stop();
    _web->Stop();
    for (const auto& warning : Journeys::StopCollectingQmlWarnings())
        ADD_FAILURE() << "QML warning: " << warning;
}

void JourneyTest::Launch()
{
    ASSERT_FALSE(_session) << "the program runs already";
    const auto data = std::filesystem::path(_data.path().toStdString()) / _install;
    // The session is given the fixture's clock, so time runs on across restarts instead of
    // starting over.
    _session = std::make_unique<Platform::DesktopSession>(
        Platform::DesktopOptions{.DataFolder = data, .SettingsOverride = _settings, .Developer = _developer}, _clock);
    // The desktop program's store, which prices the catalogue and so lets the store's campaigns start.
    _session->Start([this, data] {
        // The store is in place before the game starts, and `_provideAtStart` runs between the
        // two, so what a journey provides is there when the game first looks.
        _store = Sandbox::DefineStandInStore(data);
        if (_provideAtStart)
            _provideAtStart();
        // The start is not awaited; it goes on during the frames that follow, so callers wait for
        // an item to show.
        Quadrel::Core::StartGame().Forget();
        // As the program's own start does.
        if (Platform::Get<Platform::Application>().DeveloperAids)
            Quadrel::Tools::StartDeveloperOverlay().Forget();
    });
    RunFrame();
}

void JourneyTest::ShowWindow()
{
    ASSERT_TRUE(_session) << "the program does not run";
    _session->Window().Window().show();
    RunFrame();
}

void JourneyTest::ResizeWindow(QSize size)
{
    ASSERT_TRUE(_session) << "the program does not run";
    QQuickWindow& window = _session->Window().Window();
    // Read before the resize, as the event below has to carry the old size too.
    const QSize before = window.size();
    window.resize(size);
    // A window that is not shown is told of no resize, and the scene would go on laying out for the size it had.
    if (!window.isVisible()) {
        QResizeEvent resized(size, before);
        QCoreApplication::sendEvent(&window, &resized);
    }
    RunFrame();
}

std::filesystem::path JourneyTest::DataFolder() const
{
    return std::filesystem::path(_data.path().toStdString()) / _install;
}

void JourneyTest::BuyUntil(PurchaseStop stop, const char* button, const std::function<bool()>& credited)
{
    BuyUntil(stop, [this, button] { Tap(button); }, credited);
}

// Brings one purchase to the chosen point and returns there, ready for `StartAgainAfterACut`. A
// scripted reply has to be in place before `start`, or the purchase would run past the point where
// it should stop. The store's counts are compared with exactly 1, so those stops expect the first
// purchase of the journey.
void JourneyTest::BuyUntil(PurchaseStop stop, const std::function<void()>& start, const std::function<bool()>& credited)
{
    if (stop == PurchaseStop::BeforeTheStoreAnswers)
        Billing().ScriptPurchases({Sandbox::BillingOutcome::NoReply});
    // A receipt that the server asks for again: the program keeps it and retries.
    if (stop == PurchaseStop::WhileTheServerVerifies)
        WebApi().Script("purchase/mobile/callback", Sandbox::HttpReply::Json(Platform::JsonValue::Members{
                                                        {"status", -1}, {"message", "Try again later"}}));
    // Counted beforehand so that only a new request ends the wait: after 2 earlier ones it takes a
    // third.
    const auto verifications = WebApi().Received().Matching("purchase/mobile/callback").size();
    start();
    switch (stop) {
    case PurchaseStop::BeforeTheStoreAnswers:
        ASSERT_TRUE(WaitUntil([&] { return Billing().PurchaseCalls() == 1; }));
        break;
    case PurchaseStop::WhileTheServerVerifies:
        ASSERT_TRUE(WaitUntil([&] {
            return WebApi().Received().Matching("purchase/mobile/callback").size() > verifications;
        })) << "the receipt never reached the server"
            << Keep("unverified");
        // Checked at once, while the receipt is still refused; later the program's retry may be
        // accepted.
        ASSERT_FALSE(credited()) << "a receipt the server asked for again was credited";
        break;
    case PurchaseStop::AfterTheServerCredited: ASSERT_TRUE(WaitUntil(credited)); break;
    case PurchaseStop::AfterTheStoreConsumed:
        ASSERT_TRUE(WaitUntil([&] { return Billing().ConsumedCount() == 1; }));
        break;
    }
}

void JourneyTest::StartAgainAfterACut()
{
    // Read before quitting, since afterwards the server no longer lists the player.
    const std::int64_t uid = PlayerUid();
    // A killed program writes nothing on its way out: its folder keeps what it held at the cut. The store's own
    // file, which lies beside it but is no part of the program, keeps what the store did.
    const auto root = std::filesystem::path(_data.path().toStdString());
    const auto data = root / _install;
    const auto atTheCut = root / (_install + ".cut");
    // A copy left by an earlier cut would otherwise mix its files into this one.
    std::filesystem::remove_all(atTheCut);
    // Taken before `Quit`, because an orderly end may still write to the folder, which a killed
    // program could not.
    std::filesystem::copy(data, atTheCut, std::filesystem::copy_options::recursive);
    Quit();
    const auto store = std::filesystem::path(Sandbox::StandInStoreFile);
    // The store's file comes from the folder as it is after the end, not from the copy. The older
    // one is removed first, as `copy_file` fails on an existing target, and it stays away if the
    // store has none.
    std::filesystem::remove(atTheCut / store);
    if (std::filesystem::exists(data / store))
        std::filesystem::copy_file(data / store, atTheCut / store);
    // A directory cannot be renamed onto one that still holds files, so the old folder goes first.
    std::filesystem::remove_all(data);
    std::filesystem::rename(atTheCut, data);
    // The refusal scripted for the cut must not meet the new run, which is expected to finish the
    // purchase.
    WebApi().ClearScripts();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << "not the same guest again" << Keep("again");
}

void JourneyTest::Quit()
{
    // Does nothing when no program runs, so the destructor may call it after a journey that has
    // already quit.
    if (!_session)
        return;
    // The session goes first, so the store is still there while the program closes.
    _session.reset();
    _store.reset();
}

// One step of the whole journey. It also works with no program running: the clock moves and the
// game server is polled, which is how a journey sees a player go offline after `Quit`.
void JourneyTest::RunFrame()
{
    _clock->Advance(FrameTime);
    // The second player's program runs its frame at the same stepped time, alongside this one.
    if (_peer)
        _peer->BeginFrame(*_clock);
    // Between the two peer calls, so both programs work on the frame side by side, and neither
    // gets ahead of the other.
    Journeys::RunClientFrame(_session.get());
    if (_peer)
        _peer->EndFrame();
    // The game server lives longer than any one run of the program, so the journey polls it itself.
    _game->Poll();
    if (_watch)
        _watch();
}

void JourneyTest::Wait(TimeSpan span)
{
    // Rounds up to whole frames: a span of two and a half frames runs three.
    for (TimeSpan passed; passed < span; passed += FrameTime)
        RunFrame();
}

void JourneyTest::TurnCalendar(TimeSpan span)
{
    // Sets the calendar time alone, for journeys about dates; `Jump` advances the clock instead.
    _clock->SetUtcNow(_clock->UtcNow() + span);
    RunFrame();
}

// The limit is stepped time, not real time. A condition that already holds costs no frame, and it
// is asked once more after the last frame, so a change in that frame still counts.
bool JourneyTest::WaitUntil(const std::function<bool()>& done, TimeSpan limit)
{
    for (TimeSpan passed; passed < limit; passed += FrameTime) {
        if (done())
            return true;
        RunFrame();
    }
    return done();
}

// Null when no program runs or the item is not on screen. The item belongs to the scene, which may
// drop it in a later frame, so look it up again after running one.
QQuickItem* JourneyTest::Shown(const char* field) const
{
    return _session ? Journeys::FindShown(_session->Window().Window().contentItem(), {.Field = field}) : nullptr;
}

std::vector<QQuickItem*> JourneyTest::ShownAll(const char* field) const
{
    return _session ? Journeys::FindAllShown(_session->Window().Window().contentItem(), {.Field = field})
                    : std::vector<QQuickItem*>{};
}

QQuickItem* JourneyTest::ShownIn(const char* view, const char* field) const
{
    return _session ? Journeys::FindShown(_session->Window().Window().contentItem(), {.View = view, .Field = field})
                    : nullptr;
}

QQuickItem* JourneyTest::ShownWhere(const char* field, const char* label, const std::string& text) const
{
    return _session ? Journeys::FindShown(_session->Window().Window().contentItem(),
                                          {.Field = field, .Label = label, .Text = QString::fromStdString(text)})
                    : nullptr;
}

// `label` is the name of the item's property that holds the text item, not a text to look for. A
// missing item or property gives an empty string.
std::string JourneyTest::TextOf(const char* field, const char* label) const
{
    const QQuickItem* item = Shown(field);
    const auto* text = item ? item->property(label).value<QQuickItem*>() : nullptr;
    return text ? text->property("text").toString().toStdString() : std::string();
}

void JourneyTest::Tap(const char* field)
{
    TapWhenFree([this, field] { return Shown(field); }, field);
}

void JourneyTest::TapIn(const char* view, const char* field)
{
    TapWhenFree([this, view, field] { return ShownIn(view, field); }, std::string(view) + "." + field);
}

// Takes a search rather than an item, because the scene may replace the item while frames run. The
// search is repeated in each wait, and the tap goes to the item found last.
void JourneyTest::TapWhenFree(const std::function<QQuickItem*()>& find, const std::string& what)
{
    QQuickItem* item = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (item = find()) != nullptr; })) << what << " never showed" << Keep(what);
    // An opening popup slides and fades in: let it come to rest before aiming at it. A popup or the loading overlay
    // over it takes every press, so a player waits for it to go.
    Wait(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(WaitUntil([&] { return (item = find()) != nullptr && Reaches(*item); }))
        << what << " went away or stayed covered" << Keep(what);
    TapAt(Journeys::Middle(*item));
}

bool JourneyTest::Reaches(const QQuickItem& item) const
{
    return Journeys::Reaches(item);
}

// Takes window coordinates and needs a running program. Press and release get a frame each, so the
// program sees the button held before it is let go.
void JourneyTest::TapAt(QPointF window)
{
    auto& target = _session->Window().Window();
    QTest::mousePress(&target, Qt::LeftButton, {}, window.toPoint());
    RunFrame();
    QTest::mouseRelease(&target, Qt::LeftButton, {}, window.toPoint());
    RunFrame();
}

void JourneyTest::DragBetween(QPointF from, QPointF to)
{
    constexpr int Steps = 30;
    auto& target = _session->Window().Window();
    QTest::mousePress(&target, Qt::LeftButton, {}, from.toPoint());
    RunFrame();
    for (int step = 1; step <= Steps; ++step) {
        // Each step goes a thirtieth of the way: from x 100 to x 400 the pointer passes 110, 120
        // and so on, and the last step lands exactly on the target.
        const QPointF at = from + (to - from) * (static_cast<double>(step) / Steps);
        // Through the window system, as a real mouse moves, so that Qt's own items that took the press follow it.
        QTest::mouseMove(&target, at.toPoint(), 10);
        RunFrame();
    }
    QTest::mouseRelease(&target, Qt::LeftButton, {}, to.toPoint());
    RunFrame();
}

QPointF JourneyTest::OnScreen(const Platform::Node& node) const
{
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    const Platform::Vector2 screen = camera.WorldToScreen(node.Position());
    // The camera counts y upwards and the window downwards: at a height of 720, a y of 200 becomes
    // 520.
    return {screen.X, camera.ScreenSize().Y - screen.Y};
}

std::string JourneyTest::Keep(const std::string& name)
{
    const char* folder = std::getenv("JOURNEY_SHOTS");
    // Returns an empty string rather than failing, so it can be streamed into a message whether or
    // not pictures are wanted.
    if (!folder || !_session)
        return {};
    const auto file = std::filesystem::path(folder) / (name + ".png");
    _session->Window().Grab().save(QString::fromStdString(file.string()));
    return " (screen in " + file.string() + ")";
}

void JourneyTest::PressBack()
{
    QTest::keyClick(&_session->Window().Window(), Qt::Key_Escape);
    RunFrame();
}

void JourneyTest::TypeText(const std::string& text)
{
    auto& window = _session->Window().Window();
    // Selects what the field holds, so that the first character typed replaces it. The field must
    // already have the focus.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    for (const char character : text)
        QTest::keyClick(&window, character);
    RunFrame();
    QTest::keyClick(&window, Qt::Key_Return);
    RunFrame();
}

// Adds to what the field holds and does not submit it, unlike `TypeText`; `PressReturn` is the
// separate last step.
void JourneyTest::TypeKeys(const std::string& text)
{
    auto& window = _session->Window().Window();
    for (const char character : text)
        QTest::keyClick(&window, character);
    RunFrame();
}

void JourneyTest::PressReturn()
{
    QTest::keyClick(&_session->Window().Window(), Qt::Key_Return);
    RunFrame();
}

// Skips the span in one step with a single frame after it, where `Wait` would run all the frames
// between. It suits long times such as an expiry, but nothing gets to happen along the way.
void JourneyTest::Jump(TimeSpan span)
{
    _clock->Advance(span);
    RunFrame();
}

void JourneyTest::SignInAsNewGuest()
{
    Launch();
    Tap("acceptButton");
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; }))
        << "the guest never reached the game server" << Keep("guest");
}

void JourneyTest::EnterTableList(const char* card)
{
    // The first button opens a choice of rooms and the second accepts the one offered.
    TapIn(card, "joinButton");
    Tap("acceptButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("createTableButton") != nullptr; }))
        << "the room's table list never showed" << Keep("tables");
}

void JourneyTest::TapAFreeSeatOnceSeated(int seated)
{
    // The table list refreshes by itself; its first card shows the table with its free seats.
    const char* const seats[] = {"seat0", "seat1", "seat2", "seat3"};
    // A seat is taken when its name label has text. One that is not on screen counts as free, so
    // the wait below can pass early only for 0, and the tap then waits for the card itself.
    const auto taken = [&](const char* seat) {
        const QQuickItem* item = ShownIn("card0", seat);
        const auto* name = item ? item->property("nameLabel").value<QQuickItem*>() : nullptr;
        return name && !name->property("text").toString().isEmpty();
    };
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::count_if(seats, taken) == seated; }))
        << "the list never showed the table" << Keep("list");
    TapIn("card0", *std::ranges::find_if_not(seats, taken));
}

void JourneyTest::SitDownByPlayNow()
{
    Tap("playNowButton");
    ASSERT_TRUE(WaitUntil([&] {
        // A seat alone is not enough: the hand must be running too, or there would be no rack or
        // turn to look at yet.
        const auto* table = PlayerTable();
        return table && table->IsPlaying() && table->SeatOf(PlayerUid());
    })) << "the player was never seated at a dealt hand";
}

std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> JourneyTest::Services() const
{
    // Null while no program runs or its game has not come up, so callers have to check.
    const auto game = _session ? Quadrel::Core::RunningGame() : nullptr;
    return game ? game->Common() : nullptr;
}

JourneyPeer& JourneyTest::Peer()
{
    // Created on first use; from then on `RunFrame` runs it along with each frame. Its folder lies
    // beside the installs, so no install may be called "peer".
    if (!_peer)
        _peer =
            std::make_unique<JourneyPeer>(*this, std::filesystem::path(_data.path().toStdString()) / "peer", _settings);
    return *_peer;
}

// Asks the game server, not the program: the first account online, or 0 when there is none. Right
// after `Quit` it may still name the old player until the server has noticed.
std::int64_t JourneyTest::PlayerUid() const
{
    const auto online = _game->OnlineUsers();
    return online.empty() ? 0 : online.front();
}

std::int64_t JourneyTest::BarChips() const
{
    return NumberIn(Shown("playerChips"));
}

// Joins the digits and passes over everything else, so "1,250" gives 1250 and a sign is lost. A
// missing label gives -1, which keeps it apart from a label that reads 0.
std::int64_t JourneyTest::NumberIn(const QQuickItem* label)
{
    if (!label)
        return -1;
    std::int64_t number = 0;
    for (const QChar c : label->property("text").toString())
        if (c.isDigit())
            number = number * 10 + c.digitValue();
    return number;
}

std::string JourneyTest::PlayerName()
{
    auto* table = PlayerTable();
    const auto member = table ? table->Find(PlayerUid()) : nullptr;
    return member ? member->Name() : std::string();
}

bool JourneyTest::WaitForOwnTurn(TimeSpan limit)
{
    // Table and seat are looked up once, so the player must be seated before the call; otherwise
    // it returns false without running a frame.
    Sandbox::Table* table = PlayerTable();
    const std::optional<int> seat = table ? table->SeatOf(PlayerUid()) : std::nullopt;
    if (!seat)
        return false;
    return WaitUntil(
        [&] {
            // The turn alone is not enough: the tiles on screen must match the server's rack, so
            // that a tile still on its way is not missed by the next move.
            return table->CurrentHand() && table->CurrentHand()->Turn() == *seat && !ScreenRack().empty() &&
                   ScreenRack() == ServerRack();
        },
        limit);
}

Sandbox::Table* JourneyTest::PlayerTable()
{
    const auto uid = PlayerUid();
    return uid ? _game->TableOf(uid) : nullptr;
}

// Sorted so that it compares directly with `ScreenRack`; empty when the player has no seat or no
// hand is being played.
std::vector<int> JourneyTest::ServerRack()
{
    auto* table = PlayerTable();
    const auto seat = table ? table->SeatOf(PlayerUid()) : std::nullopt;
    if (!seat || !table->IsPlaying())
        return {};
    auto rack = table->CurrentHand()->Rack(*seat);
    std::ranges::sort(rack);
    return rack;
}

std::vector<Quadrel::Core::TileView*> JourneyTest::TilesIn(bool pile)
{
    using Quadrel::Core::Tile;
    std::vector<Quadrel::Core::TileView*> found;
    for (auto* tile : Platform::Scene::Current().FindAll<Quadrel::Core::TileView>()) {
        auto* container = tile->GetContainer();
        // Being held by the pool is not enough; the tile must also carry the id of a pooled tile.
        // A container of another kind, or none, makes the cast null and leaves the tile out.
        const bool inPile = dynamic_cast<Quadrel::Core::PoolView*>(container) != nullptr && tile->GetTile() &&
                            tile->GetTile()->Id() == Tile::PooledTileId;
        const bool inRack = dynamic_cast<Quadrel::Core::BasicPlayerRackView*>(container) != nullptr;
        if (tile->GetTile() && (pile ? inPile : inRack))
            found.push_back(tile);
    }
    return found;
}

// Sorting drops the order on the rack, so moving tiles about on it does not upset a comparison
// with `ServerRack`. Views without a tile are skipped.
std::vector<int> JourneyTest::ScreenRack() const
{
    std::vector<int> rack;
    for (const auto* tile : Platform::Scene::Current().FindAll<Quadrel::Core::TileView>()) {
        if (tile->GetTile() && dynamic_cast<Quadrel::Core::BasicPlayerRackView*>(tile->GetContainer()))
            rack.push_back(tile->GetTile()->Id());
    }
    std::ranges::sort(rack);
    return rack;
}
