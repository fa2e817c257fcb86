/*
 * This plays one seat by following the server's messages and answering with at most one request at
 * a time. Act first reads everything new, which brings the rack, the turn and the pile count up to
 * date, and only then decides. While reading, each message is checked against that state, and
 * contradictions are collected as text instead of stopping play. A turn therefore usually takes
 * two calls, one to draw and one to discard or finish.
 */
#include "PlayerBot.h"

#include "sandbox/GameServer/Play/BotBrain.h"

#include <algorithm>

using namespace Sandbox;

void ProtocolPlayer::Act()
{
    while (_read < _client.Received.size())
        Read(_client.Received[_read++]);
    // After a request nothing more is sent until a deal, a draw or a discard from the server
    // clears the flag; otherwise repeated calls would send the same move again.
    if (!Playing || !_myTurn || _sentMove)
        return;
    // Fourteen tiles mean the draw is still to come. The starter holds fifteen and goes straight
    // to the discard.
    if (Rack.size() == 14) {
        _client.Say(Json{{"command", MessageId::DrawTile}, {"from", 1}});
        _sentMove = true;
        // The drawn tile is known only from the server's reply, so the decision waits for a later
        // call.
        return;
    }
    const BotBrain::Decision decision = BotBrain::Decide(Rack, Indicator, false);
    // A finish marked GoDouble is not declared; the chosen discard is sent instead.
    if (decision.Finishing && !decision.GoDouble)
        _client.Say(Json{{"command", MessageId::GameEnd},
                         {"lastThrown", decision.Finishing->LastThrown},
                         {"hand", decision.Finishing->Sets}});
    else
        _client.Say(Json{{"command", MessageId::ThrowTile}, {"token", decision.Discard}});
    _sentMove = true;
}

void ProtocolPlayer::Read(const Json& message)
{
    const int command = Wire::Int(message, "command", 0);
    const int result = Wire::Int(message, "resultCode", 0);
    switch (command) {
    case MessageId::JoinGame: Seat = Wire::Int(message, "pos", -1); break;
    case MessageId::GameStart: {
        Playing = true;
        Indicator = Wire::Int(message, "gosterge", -1);
        Rack = message["deck"].get<std::vector<int>>();
        const int starter = Wire::Int(message, "starterPos", -1);
        // Relies on Seat, which must have been set by an earlier JoinGame message.
        if (Rack.size() != (starter == Seat ? 15u : 14u))
            Faults.push_back("dealt " + std::to_string(Rack.size()) + " tiles");
        // -1 means not known yet, so the first draw of a hand has no count to be compared with.
        PileCount = -1;
        _myTurn = starter == Seat;
        _sentMove = false;
        break;
    }
    case MessageId::DrawTile: {
        // 50 marks a move the server made by itself and is handled like a success; a draw with
        // another result changes nothing.
        if (result != 0 && result != 50)
            break;
        const int pile = Wire::Int(message, "pileCount", -1);
        const bool fromPile = Wire::Int(message, "from", -1) == 1;
        // The count must change exactly when the tile came from the pile: from 48 to 47 with a
        // draw from a stack is a fault, and so is 48 to 48 with a draw from the pile.
        if (PileCount >= 0 && (pile != PileCount) != fromPile)
            Faults.push_back("the pile count does not tell the draw's source");
        if (result == 50 && !fromPile)
            Faults.push_back("an automatic draw from a stack");
        PileCount = pile;
        // Other players' draws are announced too, but only the player's own tile goes into the
        // rack.
        if (_myTurn) {
            Rack.push_back(Wire::Int(message, "token", -1));
            _sentMove = false;
        }
        break;
    }
    case MessageId::ThrowTile: {
        if (result != 0 && result != 50) {
            Faults.push_back("a discard was refused");
            break;
        }
        if (!message.contains("pileCount"))
            Faults.push_back("a discard without the pile count");
        PileCount = Wire::Int(message, "pileCount", -1);
        if (_myTurn) {
            if (result == 50) {
                ++AutomaticMoves;
                // The server has to draw for an idle player before it discards, so the rack should
                // hold fifteen tiles by now.
                if (Rack.size() != 15)
                    Faults.push_back("an automatic discard without a draw before it");
            }
            const auto held = std::ranges::find(Rack, Wire::Int(message, "token", -1));
            // Erasing the end iterator is undefined, so a tile that was not found is only
            // reported.
            if (held == Rack.end())
                Faults.push_back("discarded a tile the rack does not hold");
            else
                Rack.erase(held);
        }
        // Comes last because the checks above need to know whose discard this was, not whose turn
        // follows.
        _myTurn = Wire::Int(message, "nextPos", -1) == Seat;
        _sentMove = false;
        break;
    }
    case MessageId::GameEnd:
        if (result != 0) {
            Faults.push_back("a finish was refused with " + std::to_string(result));
            break;
        }
        Playing = false;
        ++HandsEnded;
        // The turn flag still shows who was to move when the hand ended, so an ending on the
        // player's own turn without a gameEndType counts as its finish.
        if (_myTurn && !message.contains("gameEndType"))
            ++MyFinishes;
        if (Wire::Long(message, "gamePot", 0) <= 0)
            Faults.push_back("a hand ended without a pot");
        break;
    default: break;
    }
}
