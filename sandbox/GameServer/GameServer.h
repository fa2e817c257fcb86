#pragma once

#include "Runtime/IClock.h"
#include "sandbox/GameServer/GiftCatalogue.h"
#include "sandbox/GameServer/Human.h"
#include "sandbox/GameServer/Lobby.h"
#include "sandbox/GameServer/Net/ILinkListener.h"
#include "sandbox/GameServer/Net/LoopbackListener.h"
#include "sandbox/GameServer/Race.h"
#include "sandbox/GameServer/ServerControl.h"
#include "sandbox/GameServer/TimeBonus.h"

#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace Sandbox {

class IAccountStore;
class Connection;
class TlsIdentity;

/// Operator notices that the server sends each player with the first room list of a connection, when the menu is
/// up, so that their screens can be seen: a maintenance or a restart that many seconds ahead, a demand to update
/// with the store address its button opens, a ban with that status for a day, a request for an automatic feedback
/// report. Unset ones are not sent.
struct OperatorNotices
{
    std::optional<std::int64_t> MaintenanceInSeconds;
    std::optional<int> RestartInSeconds;
    std::optional<std::string> UpdateLink;
    std::optional<int> BanStatus;
    bool AskFeedback = false;
};

/// Terms or a privacy policy that changed since the players last accepted them: the sign-in says so, with an optional
/// acceptance, until the player accepts them through the legal message.
struct LegalUpdates
{
    bool Terms = false;
    bool Privacy = false;
};

struct GameServerOptions
{
    /// 0 picks a free port. Below 0 no socket is opened, and the caller attaches links with `Connect`.
    int Port = 0;
    /// TLS with a certificate made at start; `CertificatePem` is what the client must trust.
    bool Tls = false;
    /// Seeds the shuffles, so that a run can be repeated.
    std::uint64_t Seed = 1;
    Sandbox::Pace Pace;
    /// Whether the timed risky mode has a window open now.
    bool VuredOpen = true;
    /// The gifts that can be bought at a table, and their prices; a gift missing here is refused.
    GiftPrices Gifts;
    /// The achievements that hands count towards.
    AchievementGoals Achievements;
    OperatorNotices Notices;
    RaceOptions Race;
    LegalUpdates Legal;
};

/// The sandbox's game server: the protocol on loopback, the lobby, the tables and the players' state in the shared
/// account store. Once started it runs in the frames of the current main loop; a test may also drive it by `Poll`,
/// and a program without a main loop runs it with `GameServerThread`.
class GameServer final : public Runtime::Object, public ILinkListener
{
public:
    GameServer(GameServerOptions options, IAccountStore& accounts, const Runtime::IClock& clock);
    ~GameServer() override;

    /// Opens the socket, unless the port is below 0; whoever calls `Open` alone calls `Poll` as well.
    void Open();
    /// Opens the socket and polls in every frame of the current main loop.
    void Start();
    void Stop();
    int Port() const;
    const std::string& CertificatePem() const;

    /// Sockets, held-back replies and tables: what one frame does.
    void Poll();

    /// An in-process connection, as if it had been accepted: the same three calls as the socket makes.
    void Disconnect(const std::shared_ptr<IClientLink>& link) { OnDisconnected(link); }

    ServerControl& Control() { return _control; }
    Sandbox::Lobby& Lobby() { return _lobby; }
    IAccountStore& Accounts() { return _accounts; }
    Sandbox::TimeBonus& TimeBonus() { return _timeBonus; }
    const GameServerOptions& Options() const { return _options; }
    /// The race's options, which a test may change between runs.
    RaceOptions& Race() { return _options.Race; }
    /// How fast the tables play, which a benchmark may change between hands: every table reads it at each step.
    Sandbox::Pace& Pace() { return _options.Pace; }
    /// The legal texts that have changed since the players last accepted them, which a test may change between runs.
    LegalUpdates& Legal() { return _options.Legal; }
    const Runtime::IClock& Clock() const { return _clock; }

    /// The user's presence at tables, made on sign-in and kept while they sit at one.
    std::shared_ptr<Human> HumanOf(std::int64_t uid, const std::string& name);
    std::shared_ptr<Connection> ConnectionOf(std::int64_t uid) const;
    /// The user's run in the ladder race, kept across connections so that a drop or a restart finds it again.
    RaceRun& RaceOf(std::int64_t uid) { return _races[uid]; }
    /// The table where the user sits or watches.
    Table* TableOf(std::int64_t uid);
    void SetTable(std::int64_t uid, int tableId) { _tableOf[uid] = tableId; }
    /// The connection has signed in; an older connection of the same user is hung up.
    void SignedIn(const std::shared_ptr<Connection>& connection);
    /// Tells the user's online friends of a change of presence.
    void AnnouncePresence(std::int64_t uid, int status);
    std::vector<std::int64_t> OnlineUsers() const;
    /// Friend requests waiting for an answer: who asked whom.
    std::set<std::pair<std::int64_t, std::int64_t>>& FriendRequests() { return _friendRequests; }
    /// What of `Options().Legal` the user has accepted in this run.
    LegalUpdates& LegalAccepted(std::int64_t uid) { return _legalAccepted[uid]; }

    void OnConnected(const std::shared_ptr<IClientLink>& link) override;
    void OnMessage(const std::shared_ptr<IClientLink>& link, const std::string& text) override;
    void OnDisconnected(const std::shared_ptr<IClientLink>& link) override;

private:
    void Follow(Table& table);

    GameServerOptions _options;
    IAccountStore& _accounts;
    const Runtime::IClock& _clock;
    std::mt19937_64 _random;
    ServerControl _control;
    Sandbox::Lobby _lobby;
    Sandbox::TimeBonus _timeBonus;
    std::unique_ptr<TlsIdentity> _tls;
    std::unique_ptr<LoopbackListener> _listener;
    /// The loop's frames, heard while the server is started.
    Runtime::Subscriptions _frames;

    std::map<const IClientLink*, std::shared_ptr<Connection>> _connections;
    std::map<std::int64_t, std::weak_ptr<Connection>> _signedIn;
    std::map<std::int64_t, std::weak_ptr<Human>> _humans;
    std::map<std::int64_t, int> _tableOf;
    std::map<std::int64_t, RaceRun> _races;
    std::set<std::pair<std::int64_t, std::int64_t>> _friendRequests;
    std::map<std::int64_t, LegalUpdates> _legalAccepted;
};

} // namespace Sandbox
