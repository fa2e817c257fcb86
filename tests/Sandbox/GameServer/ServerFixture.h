#pragma once

#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/Net/ClientLink.h"
#include "sandbox/State/MemoryAccountStore.h"

#include "Support/LoopTest.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// A client that the test plays: what it says goes to the server, and what the server says is kept in order.
class ScriptedClient final : public Sandbox::IClientLink, public std::enable_shared_from_this<ScriptedClient>
{
public:
    explicit ScriptedClient(Sandbox::GameServer& server) : _server(server) {}

    void Send(const std::string& text) override;
    void Close() override { Closed = true; }

    void Say(const Sandbox::Json& message);
    void SayText(const std::string& text);

    /// The messages with this id that arrived so far.
    std::vector<Sandbox::Json> All(int command) const;
    std::optional<Sandbox::Json> Last(int command) const;
    /// The first message with this id that `Take` has not handed out yet.
    std::optional<Sandbox::Json> Unread(int command) const;
    void MarkRead(int command) { ++_read[command]; }
    /// Forgets everything received so far.
    void Clear()
    {
        Received.clear();
        _read.clear();
    }

    std::vector<Sandbox::Json> Received;
    std::vector<std::string> Texts;
    bool Closed = false;

private:
    Sandbox::GameServer& _server;
    std::map<int, std::size_t> _read;
};

/// A game server run in-process on the stepped clock, with instant bots unless a test asks for another pace, and an
/// account store of its own.
class ServerTest : public LoopTest
{
protected:
    explicit ServerTest(Sandbox::Pace pace = Sandbox::Pace::Instant());

    std::shared_ptr<ScriptedClient> Connect();
    /// Connects and signs in with a token the web API would have issued.
    std::shared_ptr<ScriptedClient> SignIn(std::int64_t uid);
    Sandbox::Json SignInRequest(std::int64_t uid, const std::string& token) const;
    /// The client's next message with this id, running frames until it comes; fails the test when none does.
    Sandbox::Json Take(ScriptedClient& client, int command,
                       Runtime::TimeSpan limit = Runtime::TimeSpan::FromSeconds(60));

    /// The gifts on sale at the fixture's tables.
    static constexpr int Gift = 101;
    static constexpr std::int64_t GiftPrice = 50;
    static constexpr int FreeGift = 10001;

    Sandbox::MemoryAccountStore _accounts;
    std::unique_ptr<Sandbox::GameServer> _server;
};
