/*
 * Puts a game server inside the test's own process and lets tests talk to it through scripted
 * clients. What a client says goes straight into the server's message handler, and what the server
 * sends back is parsed and stored in order of arrival. Tests look through that store by command
 * id, or take messages one at a time while frames run until the wanted one arrives. The accounts
 * and their tokens are created before the server starts, so a sign-in needs no further setup.
 */
#include "ServerFixture.h"

using namespace Sandbox;

void ScriptedClient::Send(const std::string& text)
{
    Texts.push_back(text);
    // A text that does not parse is kept in Texts alone, so the lookups by command id cannot find
    // it.
    if (const std::optional<Json> message = Wire::Parse(text))
        Received.push_back(*message);
}

void ScriptedClient::Say(const Json& message)
{
    SayText(Wire::Text(message));
}

void ScriptedClient::SayText(const std::string& text)
{
    // The client must already be owned by a shared_ptr here, as Connect arranges; shared_from_this
    // throws otherwise.
    _server.OnMessage(shared_from_this(), text);
}

std::vector<Json> ScriptedClient::All(int command) const
{
    std::vector<Json> matching;
    for (const Json& message : Received)
        if (Wire::Int(message, "command", 0) == command)
            matching.push_back(message);
    return matching;
}

std::optional<Json> ScriptedClient::Unread(int command) const
{
    const std::vector<Json> matching = All(command);
    const auto read = _read.find(command);
    // The count of messages read is also the index of the next one: after two MarkRead calls for a
    // command, index 2 is its third message. Other commands keep counts of their own.
    const std::size_t index = read == _read.end() ? 0 : read->second;
    if (index >= matching.size())
        return std::nullopt;
    return matching[index];
}

std::optional<Json> ScriptedClient::Last(int command) const
{
    const std::vector<Json> matching = All(command);
    if (matching.empty())
        return std::nullopt;
    return matching.back();
}

ServerTest::ServerTest(Pace pace)
{
    for (const std::int64_t uid : {1001, 1002, 1003}) {
        Account& account = _accounts.Create(uid, "Player" + std::to_string(uid), 10'000);
        account.CreatedAt = 1'700'000'000'000;
        _accounts.IssueToken(uid, "token-" + std::to_string(uid));
    }
    _server = std::make_unique<GameServer>(
        GameServerOptions{.Port = -1, .Seed = 3, .Pace = pace, .Gifts = {{Gift, GiftPrice}, {FreeGift, 0}}}, _accounts,
        *_clock);
    _server->Start();
}

std::shared_ptr<ScriptedClient> ServerTest::Connect()
{
    auto client = std::make_shared<ScriptedClient>(*_server);
    _server->OnConnected(client);
    return client;
}

Json ServerTest::SignInRequest(std::int64_t uid, const std::string& token) const
{
    return Json{
        {"command", MessageId::Authenticate},
        {"connectionType", "NETWORK(WIFI)"},
        {"culture", "en"},
        {"deviceId", "D"},
        {"deviceToken", token},
        {"deviceType", 2},
        {"email", ""},
        {"friendCount", 0},
        {"isFacebook", "false"},
        {"name", "0"},
        {"roster", Json::array()},
        {"secret", "h"},
        {"uid", uid},
        {"vers", 100},
        {"room", true},
        {"dravex", Json{{"continuousPlay", Json{{"active", false}}}, {"watchAndPlay", Json{{"active", false}}}}},
        {"experiments", Json::array()}};
}

std::shared_ptr<ScriptedClient> ServerTest::SignIn(std::int64_t uid)
{
    std::shared_ptr<ScriptedClient> client = Connect();
    client->Say(SignInRequest(uid, "token-" + std::to_string(uid)));
    return client;
}

Json ServerTest::Take(ScriptedClient& client, int command, Runtime::TimeSpan limit)
{
    if (!RunUntil([&] { return client.Unread(command).has_value(); }, limit)) {
        ADD_FAILURE() << "No message " << command << " arrived";
        return Json::object();
    }
    Json message = *client.Unread(command);
    client.MarkRead(command);
    return message;
}
