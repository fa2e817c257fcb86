// The ladder tournament as one connection sees it: a race that is always open, a run that climbs one step for each
// game won against a bot and loses a life for each game lost, and the final prize at the top of the ladder.

#include "sandbox/GameServer/Connection.h"

#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/Human.h"
#include "sandbox/GameServer/Lobby.h"
#include "sandbox/GameServer/Play/LevelJson.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/State/AccountStore.h"
#include "sandbox/State/Levels.h"

namespace Sandbox {

namespace {

constexpr int RaceId = 1;
constexpr int RaceSteps = 5;
constexpr int RaceLives = 3;
constexpr std::int64_t EntryFee = 1'000;
constexpr std::int64_t FinalPrize = 50'000;
constexpr std::int64_t RaceStake = 0;
constexpr std::int64_t RaceSecondsLeft = 3 * 24 * 60 * 60;

// Run statuses, as the client knows them.
constexpr int InProgress = 1;
constexpr int WaitingForFinalPrizeClaim = 5;
constexpr int Won = 6;
constexpr int Lost = 7;

// Refusals of the run start and of match making.
constexpr int AlreadyJoined = 4;
constexpr int NotEnoughCurrency = 3;
constexpr int NotEntered = 5;
constexpr int NotEnoughLife = 1;
constexpr int NotInMatchMake = 1;

Json Money(std::int64_t amount, const char* type)
{
    return Json{{"amount", amount}, {"type", type}};
}

bool IsClimbing(int status)
{
    return status >= InProgress && status <= 4;
}

} // namespace

Json Connection::RaceUser() const
{
    Json user{{"status", _race.Status},
              {"life", _race.Life},
              {"step", _race.Step},
              {"insurance", Json::array()},
              {"checkpoint", Json::array()},
              {"feelingLucky", Json::array()},
              {"purchasedOptions", Json::object()},
              {"retry", Json::array()},
              {"finalPrize", Json::array({Money(FinalPrize, "C")})},
              {"stats", Json{{"rc", _race.Retries}, {"ic", 0}, {"lc", _race.Losses}, {"jc", _race.Joins}}}};
    if (_race.Status == Lost)
        user["retry"] =
            Json::array({Json{{"life", 1}, {"prices", Json::array({Money(EntryFee, "C")})}, {"seconds", 30}}});
    return user;
}

Json Connection::RaceSummary()
{
    return Json{{"active", true}, {"remaining", RaceSecondsLeft}};
}

void Connection::HandleRace(int command, const Json& request)
{
    switch (command) {
    case MessageId::VedozoEnter: EnterRace(); return;
    case MessageId::VedozoStart: StartRace(); return;
    case MessageId::VedozoLobbyLeave: Send(Wire::Message(MessageId::VedozoLobbyLeave)); return;
    case MessageId::VedozoMatchMake: MatchRace(); return;
    // Match making ends at once, so there is never one to cancel.
    case MessageId::VedozoMatchMakeCancel:
        Send(Wire::Message(MessageId::VedozoMatchMakeCancel, NotInMatchMake));
        return;
    case MessageId::VedozoAnnouncementStatistics: {
        Json reply = Wire::Message(MessageId::VedozoAnnouncementStatistics);
        reply["stats"] = RaceUser()["stats"];
        Send(reply);
        return;
    }
    case MessageId::VedozoUserStatus: {
        Json reply = Wire::Message(MessageId::VedozoUserStatus);
        reply["userData"] = RaceUser();
        reply["userData"]["unclaimedRewards"] = Json::array();
        Send(reply);
        return;
    }
    case MessageId::VedozoRetry: // A retry after a loss gives one life back for the entry fee.
        if (_race.Status != Lost || _human->Chips() < EntryFee) {
            Send(Wire::Message(MessageId::VedozoRetry, NotEnoughCurrency));
            return;
        }
        _human->AddChips(-EntryFee);
        ++_race.Retries;
        _race.Status = InProgress;
        _race.Life = 1;
        break;
    case MessageId::VedozoRetryCancel: // The retry declined ends the run.
        _race = Race{.Joins = _race.Joins, .Losses = _race.Losses, .Retries = _race.Retries};
        break;
    case MessageId::VedozoBuyOptions: { // No paid options are on sale in this race.
        Json refused = Wire::Message(MessageId::VedozoBuyOptions, NotEnoughCurrency);
        refused["option"] = Wire::Text(request, "option");
        Send(refused);
        return;
    }
    case MessageId::VedozoBuyOptionsCancel:
    case MessageId::VedozoMiniPrize: break;
    case MessageId::VedozoFinalPrize: // The final prize, once the top is reached.
        if (_race.Status != WaitingForFinalPrizeClaim) {
            Send(Wire::Message(MessageId::VedozoFinalPrize, NotEntered));
            return;
        }
        _human->AddChips(FinalPrize);
        _race.Status = Won;
        break;
    default: return;
    }
    Json reply = Wire::Message(command);
    reply["userData"] = RaceUser();
    Send(reply);
}

void Connection::EnterRace()
{
    Json prizes = Json::array();
    for (int step = 1; step <= RaceSteps; ++step)
        prizes.push_back(Json{{"step", step},
                              {"type", step == RaceSteps ? "instant" : "addToFinal"},
                              {"prizes", Json::array({Money(step == RaceSteps ? FinalPrize : 1'000 * step, "C")})}});
    Json reply = Wire::Message(MessageId::VedozoEnter);
    reply["userData"] = RaceUser();
    reply["treasure"] = Json{{"id", RaceId},
                             {"life", RaceLives},
                             {"segment", 1},
                             {"userSize", 100},
                             {"step", RaceSteps},
                             {"prizes", prizes},
                             {"entryFee", Json::array({Money(EntryFee, "C")})}};
    Send(reply);
    Json open = Wire::Message(MessageId::VedozoStartAnnouncement);
    open["remaining"] = RaceSecondsLeft;
    Send(open);
}

void Connection::StartRace()
{
    if (IsClimbing(_race.Status)) {
        Send(Wire::Message(MessageId::VedozoStart, AlreadyJoined));
        return;
    }
    if (_human->Chips() < EntryFee) {
        Send(Wire::Message(MessageId::VedozoStart, NotEnoughCurrency));
        return;
    }
    _human->AddChips(-EntryFee);
    _race = Race{.Status = InProgress,
                 .Life = RaceLives,
                 .Step = 1,
                 .Joins = _race.Joins + 1,
                 .Losses = _race.Losses,
                 .Retries = _race.Retries};
    Json reply = Wire::Message(MessageId::VedozoStart);
    reply["userData"] = RaceUser();
    Send(reply);
}

void Connection::MatchRace()
{
    if (!IsClimbing(_race.Status) || _race.Life < 1) {
        Send(Wire::Message(MessageId::VedozoMatchMake, NotEnoughLife));
        return;
    }
    Send(Wire::Message(MessageId::VedozoMatchMake));
    const Room& room = _server.Lobby().Rooms().front();
    Table& table = _server.Lobby().CreateTable(room, "Race", RaceStake, 2, false, false);
    table.FillWithBots(1);
    Json opponents = Json::array();
    std::string opponentName;
    for (const auto& member : table.Seats())
        if (member) {
            opponents.push_back(Json{{"uid", member->Uid()}, {"name", member->Name()}});
            opponentName = member->Name();
        }
    const std::weak_ptr<Connection> self = weak_from_this();
    table.PlayAsRaceGame([self, opponentName](std::optional<std::int64_t> winnerUid, int lastThrown,
                                              const std::vector<std::vector<int>>& sets) {
        if (const auto connection = self.lock())
            connection->OnRaceGameEnd(winnerUid, lastThrown, sets, opponentName);
    });
    Json found = Wire::Message(MessageId::VedozoMatchMakeResult);
    found["players"] = opponents;
    Send(found);
    SeatAt(table, true);
}

void Connection::OnRaceGameEnd(std::optional<std::int64_t> winnerUid, int lastThrown,
                               const std::vector<std::vector<int>>& sets, const std::string& opponentName)
{
    const bool won = winnerUid == _uid;
    int gameResult = 2;
    if (winnerUid)
        gameResult = won ? 1 : 0;
    if (won && ++_race.Step > RaceSteps) {
        _race.Step = RaceSteps;
        _race.Status = WaitingForFinalPrizeClaim;
    } else if (winnerUid && !won && --_race.Life < 1) {
        ++_race.Losses;
        _race.Status = Lost;
    }
    const std::optional<Account> account = _server.Accounts().Find(_uid);
    const Json level = LevelJson(ProgressOf(account ? account->TotalExperience : 0));
    Json end = Wire::Message(MessageId::VedozoGameResult);
    end["userData"] = RaceUser();
    end["gameResult"] = gameResult;
    end["winnerUid"] = winnerUid.value_or(0);
    end["winnerName"] = won ? (account ? account->Name : "") : (winnerUid ? opponentName : "");
    end["hand"] = sets;
    end["lastThrown"] = lastThrown;
    end["winnerExperience"] = level;
    end["loserExperience"] = level;
    Send(end);
}

} // namespace Sandbox
