/*
 * Maps each link to a Connection, each signed-in user to their current connection, and each player
 * to a table id, and moves all of it forward from Poll. A link event creates or finds the
 * Connection, which handles the message and calls back here once the user has signed in.
 * _connections owns the Connection objects, while _signedIn and _humans hold weak references and
 * have to be locked before use. The maps carry no lock of their own, so link events, Poll and
 * table callbacks belong on one thread.
 */
#include "GameServer.h"

#include "Runtime/IClock.h"
#include "sandbox/GameServer/Connection.h"
#include "sandbox/GameServer/Net/TlsIdentity.h"
#include "sandbox/State/AccountStore.h"

#include "Runtime/MainLoop.h"

namespace Sandbox {

// The options are moved, so later members read _options and not the parameter. The lobby is given
// _options.Pace and _random by reference, which is why the header has to declare both before
// _lobby.
GameServer::GameServer(GameServerOptions options, IAccountStore& accounts, const Runtime::IClock& clock) :
    _options(std::move(options)), _accounts(accounts), _clock(clock), _random(_options.Seed), _control(*this),
    _lobby(_options.Pace, clock, _random), _timeBonus(clock)
{
    _lobby.OnTableCreated.AddForEventLifetime(this, [this](Table& table) { Follow(table); });
}

GameServer::~GameServer()
{
    Stop();
}

void GameServer::Open()
{
    // The guards let Start follow an earlier Open without a second listener. The identity comes
    // first because the listener gets its raw pointer, null when TLS is off. Stop keeps the
    // identity, so opening again presents the same certificate.
    if (_options.Tls && !_tls)
        _tls = std::make_unique<TlsIdentity>();
    if (_options.Port >= 0 && !_listener)
        _listener = std::make_unique<LoopbackListener>(_options.Port, _tls.get(), *this);
}

void GameServer::Start()
{
    Open();
    // Without the Empty check a second Start would poll twice a frame. Where no main loop exists,
    // Start only opens the socket and polling is left to the caller.
    if (_frames.Empty() && Runtime::MainLoop::Exists())
        _frames.Add(Runtime::MainLoop::Current().OnUpdate, this, [this] { Poll(); });
}

void GameServer::Stop()
{
    _frames.Clear();
    _listener.reset();
}

int GameServer::Port() const
{
    return _listener ? _listener->Port() : -1;
}

const std::string& GameServer::CertificatePem() const
{
    // Static, because a reference is returned and a local string would be gone by then.
    static const std::string none;
    return _tls ? _tls->CertificatePem() : none;
}

void GameServer::Poll()
{
    if (_listener)
        _listener->Poll();
    // Walks a copy, since a Flush that ends in OnDisconnected erases from _connections and would
    // invalidate the iterator. The copy also keeps each connection alive until its turn is over.
    for (const auto& [link, connection] : std::map(_connections))
        connection->Flush();
    _lobby.Tick();
}

void GameServer::OnConnected(const std::shared_ptr<IClientLink>& link)
{
    _connections[link.get()] = std::make_shared<Connection>(*this, link);
}

void GameServer::OnMessage(const std::shared_ptr<IClientLink>& link, const std::string& text)
{
    const auto found = _connections.find(link.get());
    if (found == _connections.end())
        return;
    // Keep the connection alive through its own handling, which may hang it up.
    const std::shared_ptr<Connection> connection = found->second;
    connection->Handle(text);
}

void GameServer::OnDisconnected(const std::shared_ptr<IClientLink>& link)
{
    // A repeated call for the same link finds no entry and ends here. The entry is erased before
    // Close, so a callback out of Close would do the same.
    const auto found = _connections.find(link.get());
    if (found == _connections.end())
        return;
    const std::shared_ptr<Connection> connection = found->second;
    _connections.erase(found);
    link->Close();
    const std::int64_t uid = connection->Uid();
    // Stops for a link that never signed in, and for one whose user has moved to a newer
    // connection. If user 7 on link A signs in again on link B, SignedIn erases 7 and then
    // disconnects A: ConnectionOf(7) is null, not A, so seat and presence stay as they are.
    if (uid == 0 || ConnectionOf(uid) != connection)
        return;
    _signedIn.erase(uid);
    // Friends read from here how long ago the user left.
    const std::int64_t now = _clock.UtcNow().ToUnixMilliseconds();
    _accounts.Update(uid, [now](Account& account) { account.LastSeenAt = now; });
    // Between hands there is nothing to come back to; during one the seat waits until the hand is over.
    if (Table* table = TableOf(uid); table && !(table->IsPlaying() && table->SeatOf(uid)))
        table->Leave(uid);
    AnnouncePresence(uid, 0);
}

void GameServer::Follow(Table& table)
{
    // The id is compared because the user may already be elsewhere: if _tableOf says 8 when table
    // 5 reports the departure, the entry for 8 must survive.
    table.OnLeft.AddForEventLifetime(this, [this, id = table.Id()](std::int64_t uid) {
        if (const auto found = _tableOf.find(uid); found != _tableOf.end() && found->second == id)
            _tableOf.erase(found);
    });
}

std::shared_ptr<Human> GameServer::HumanOf(std::int64_t uid, const std::string& name)
{
    // While anything still holds the user's Human, a new sign-in gets that same object and the
    // name passed in is ignored.
    if (const std::shared_ptr<Human> known = _humans[uid].lock())
        return known;
    auto human = std::make_shared<Human>(uid, name, _accounts, _options.Achievements, _clock);
    _humans[uid] = human;
    return human;
}

std::shared_ptr<Connection> GameServer::ConnectionOf(std::int64_t uid) const
{
    const auto found = _signedIn.find(uid);
    return found == _signedIn.end() ? nullptr : found->second.lock();
}

Table* GameServer::TableOf(std::int64_t uid)
{
    const auto found = _tableOf.find(uid);
    if (found == _tableOf.end())
        return nullptr;
    Table* table = _lobby.FindTable(found->second);
    // Lobby::Tick can remove a table while its id is still recorded here, so a stale entry is
    // dropped when it is next looked up.
    if (!table || !table->Find(uid)) {
        _tableOf.erase(found);
        return nullptr;
    }
    return table;
}

void GameServer::SignedIn(const std::shared_ptr<Connection>& connection)
{
    if (const std::shared_ptr<Connection> earlier = ConnectionOf(connection->Uid()); earlier && earlier != connection) {
        // Must precede Disconnect, or OnDisconnected would take the older connection for the
        // current one and report the user as gone.
        _signedIn.erase(connection->Uid());
        Disconnect(earlier->Link());
    }
    _signedIn[connection->Uid()] = connection;
    AnnouncePresence(connection->Uid(), 1);
}

void GameServer::AnnouncePresence(std::int64_t uid, int status)
{
    const std::optional<Account> account = _accounts.Find(uid);
    if (!account)
        return;
    Json presence = Wire::Message(MessageId::FriendStatus);
    presence["uid"] = uid;
    presence["status"] = status;
    for (const std::int64_t friendUid : account->Friends)
        if (const std::shared_ptr<Connection> connection = ConnectionOf(friendUid))
            connection->Send(presence);
}

std::vector<std::int64_t> GameServer::OnlineUsers() const
{
    std::vector<std::int64_t> users;
    for (const auto& [uid, connection] : _signedIn)
        if (!connection.expired())
            users.push_back(uid);
    return users;
}

} // namespace Sandbox
