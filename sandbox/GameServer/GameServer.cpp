#include "GameServer.h"

#include "sandbox/GameServer/Net/TlsIdentity.h"
#include "sandbox/GameServer/Session.h"
#include "sandbox/State/AccountStore.h"

#include "Runtime/MainLoop.h"

namespace Sandbox {

GameServer::GameServer(GameServerOptions options, IAccountStore& accounts, const Runtime::IClock& clock) :
    _options(std::move(options)), _accounts(accounts), _clock(clock), _random(_options.Seed), _control(*this),
    _lobby(_options.Pace, clock, _random), _timeBonus(clock)
{
    _lobby.OnTableCreated.Add(this, [this](Table& table) { Follow(table); });
}

GameServer::~GameServer()
{
    Stop();
}

void GameServer::Open()
{
    if (_options.Tls && !_tls)
        _tls = std::make_unique<TlsIdentity>();
    if (_options.Port >= 0 && !_listener)
        _listener = std::make_unique<LoopbackListener>(_options.Port, _tls.get(), *this);
}

void GameServer::Start()
{
    Open();
    if (_frames == Runtime::SubscriptionId::None && Runtime::MainLoop::Exists())
        _frames = Runtime::MainLoop::Current().OnUpdate.Add(this, [this] { Poll(); });
}

void GameServer::Stop()
{
    if (_frames != Runtime::SubscriptionId::None && Runtime::MainLoop::Exists())
        Runtime::MainLoop::Current().OnUpdate.Remove(_frames);
    _frames = Runtime::SubscriptionId::None;
    _listener.reset();
}

int GameServer::Port() const
{
    return _listener ? _listener->Port() : -1;
}

const std::string& GameServer::CertificatePem() const
{
    static const std::string none;
    return _tls ? _tls->CertificatePem() : none;
}

void GameServer::Poll()
{
    if (_listener)
        _listener->Poll();
    for (const auto& [link, session] : std::map(_sessions))
        session->Flush();
    _lobby.Tick();
}

void GameServer::OnConnected(const std::shared_ptr<IClientLink>& link)
{
    _sessions[link.get()] = std::make_shared<Session>(*this, link);
}

void GameServer::OnMessage(const std::shared_ptr<IClientLink>& link, const std::string& text)
{
    const auto found = _sessions.find(link.get());
    if (found == _sessions.end())
        return;
    // Keep the session alive through its own handling, which may hang it up.
    const std::shared_ptr<Session> session = found->second;
    session->Handle(text);
}

void GameServer::OnDisconnected(const std::shared_ptr<IClientLink>& link)
{
    const auto found = _sessions.find(link.get());
    if (found == _sessions.end())
        return;
    const std::shared_ptr<Session> session = found->second;
    _sessions.erase(found);
    link->Close();
    const std::int64_t uid = session->Uid();
    if (uid == 0 || SessionOf(uid) != session)
        return;
    _signedIn.erase(uid);
    // Between hands there is nothing to come back to; during one the seat waits until the hand is over.
    if (Table* table = TableOf(uid); table && !(table->IsPlaying() && table->SeatOf(uid)))
        table->Leave(uid);
    AnnouncePresence(uid, 0);
}

void GameServer::Follow(Table& table)
{
    table.OnLeft.Add(this, [this, id = table.Id()](std::int64_t uid) {
        if (const auto found = _tableOf.find(uid); found != _tableOf.end() && found->second == id)
            _tableOf.erase(found);
    });
}

std::shared_ptr<Human> GameServer::HumanOf(std::int64_t uid, const std::string& name)
{
    if (const std::shared_ptr<Human> known = _humans[uid].lock())
        return known;
    auto human = std::make_shared<Human>(uid, name, _accounts);
    _humans[uid] = human;
    return human;
}

std::shared_ptr<Session> GameServer::SessionOf(std::int64_t uid) const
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
    if (!table || !table->Find(uid)) {
        _tableOf.erase(found);
        return nullptr;
    }
    return table;
}

void GameServer::SignedIn(const std::shared_ptr<Session>& session)
{
    if (const std::shared_ptr<Session> earlier = SessionOf(session->Uid()); earlier && earlier != session) {
        _signedIn.erase(session->Uid());
        Disconnect(earlier->Link());
    }
    _signedIn[session->Uid()] = session;
    AnnouncePresence(session->Uid(), 1);
}

void GameServer::AnnouncePresence(std::int64_t uid, int status)
{
    const std::optional<Account> account = _accounts.Find(uid);
    if (!account)
        return;
    Json presence = Wire::Message(3005);
    presence["uid"] = uid;
    presence["status"] = status;
    for (const std::int64_t friendUid : account->Friends)
        if (const std::shared_ptr<Session> session = SessionOf(friendUid))
            session->Send(presence);
}

std::vector<std::int64_t> GameServer::OnlineUsers() const
{
    std::vector<std::int64_t> users;
    for (const auto& [uid, session] : _signedIn)
        if (!session.expired())
            users.push_back(uid);
    return users;
}

} // namespace Sandbox
