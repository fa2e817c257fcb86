/*
 * Keeps the faults a test has ordered, by message id, and the log of requests, and acts on live
 * connections and tables. Orders wait in the maps until the server asks: TakeRefusal and TakeDrop
 * use up one of the ordered times, while DelayOf only reads. The maps and the log carry no lock,
 * so calls must not overlap between threads.
 */
#include "ServerControl.h"

#include "Connection.h"
#include "GameServer.h"
#include "Play/Table.h"

#include <algorithm>

namespace Sandbox {

void ServerControl::Refuse(int command, int resultCode, int times)
{
    // A new order replaces the waiting one, code and count both; the counts do not add up.
    _refusals[command] = {resultCode, times};
}

void ServerControl::Drop(int command, int times)
{
    _drops[command] = times;
}

void ServerControl::Delay(int command, Runtime::TimeSpan delay)
{
    _delays[command] = delay;
}

void ServerControl::ClearDelay(int command)
{
    _delays.erase(command);
}

void ServerControl::Cut(std::int64_t uid)
{
    // The shared pointer keeps the connection alive until Disconnect has returned.
    if (const std::shared_ptr<Connection> connection = _server.ConnectionOf(uid))
        _server.Disconnect(connection->Link());
}

void ServerControl::Push(std::int64_t uid, const std::string& text)
{
    if (const std::shared_ptr<Connection> connection = _server.ConnectionOf(uid))
        connection->SendRaw(text);
}

bool ServerControl::Win(std::int64_t uid)
{
    Table* table = _server.TableOf(uid);
    const std::optional<int> seat = table ? table->SeatOf(uid) : std::nullopt;
    // The order of the tests matters: a seat implies a table, and the current hand is looked at
    // only once the table is known to be playing.
    return seat && table->IsPlaying() && table->CurrentHand()->Turn() == *seat && table->FinishFor(*seat);
}

bool ServerControl::Lose(std::int64_t uid)
{
    Table* table = _server.TableOf(uid);
    const std::optional<int> seat = table ? table->SeatOf(uid) : std::nullopt;
    if (!seat || !table->IsPlaying())
        return false;
    // The finish goes to the seat whose turn it is, not to the user's own, which serves only to
    // rule out their turn.
    const int turn = table->CurrentHand()->Turn();
    return turn != *seat && table->FinishFor(turn);
}

bool ServerControl::Finish(int tableId)
{
    Table* table = _server.Lobby().FindTable(tableId);
    return table && table->IsPlaying() && table->FinishFor(table->CurrentHand()->Turn());
}

bool ServerControl::BringBot(std::int64_t uid)
{
    Table* table = _server.TableOf(uid);
    if (!table || table->SeatedCount() >= table->Settings().Seats)
        return false;
    return table->Sit(_server.Lobby().MakeBot(table->BotChips())).has_value();
}

int ServerControl::OpenTableOfBots(std::int64_t uid, int bots, std::int64_t stake)
{
    const std::shared_ptr<Connection> connection = _server.ConnectionOf(uid);
    const Room* room = connection ? _server.Lobby().FindRoom(connection->RoomId()) : nullptr;
    if (!room)
        return 0;
    Table& table = _server.Lobby().CreateTable(*room, room->Name + " of bots", stake, Hand::MostSeats, false, false);
    table.PlayAmongBots();
    // The argument is the number of seats left over, not of bots: asking for MostSeats bots passes
    // 0. Requests below 2 count as 2.
    table.FillWithBots(Hand::MostSeats - std::clamp(bots, 2, Hand::MostSeats));
    return table.Id();
}

std::vector<ServerControl::Received> ServerControl::ReceivedWith(int command) const
{
    std::vector<Received> matching;
    for (const Received& received : _received)
        if (received.Command == command)
            matching.push_back(received);
    return matching;
}

void ServerControl::Record(std::int64_t uid, int command, const std::string& text)
{
    _received.push_back({uid, command, text});
    // One entry comes in per call, so dropping one is enough to hold the limit.
    if (_received.size() > MostLogged)
        _received.pop_front();
}

std::optional<int> ServerControl::TakeRefusal(int command)
{
    const auto found = _refusals.find(command);
    if (found == _refusals.end())
        return std::nullopt;
    // Copied first, because the erase below destroys the entry. With two times ordered, the first
    // request leaves 1 and the second reaches 0 and removes the order, after which IsRefusing is
    // false.
    const int code = found->second.ResultCode;
    if (--found->second.Times <= 0)
        _refusals.erase(found);
    return code;
}

bool ServerControl::TakeDrop(int command)
{
    const auto found = _drops.find(command);
    if (found == _drops.end())
        return false;
    if (--found->second <= 0)
        _drops.erase(found);
    return true;
}

Runtime::TimeSpan ServerControl::DelayOf(int command) const
{
    const auto found = _delays.find(command);
    return found == _delays.end() ? Runtime::TimeSpan::Zero() : found->second;
}

} // namespace Sandbox
