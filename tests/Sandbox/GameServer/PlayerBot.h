#pragma once

#include "ServerFixture.h"

/// Plays the user's seat over the protocol, as a client would: it keeps the rack from the server's messages,
/// draws from the pile on its turn, and finishes or discards as the bots would.
class ProtocolPlayer
{
public:
    explicit ProtocolPlayer(ScriptedClient& client) : _client(client) {}

    /// Reads what arrived since the last call and answers when it is the user's turn.
    void Act();

    int Seat = -1;
    int Indicator = 0;
    bool Playing = false;
    bool Drawn = false;
    int PileCount = 0;
    std::vector<int> Rack;
    /// Faults in what the server said, for the test to report.
    std::vector<std::string> Faults;
    int HandsEnded = 0;
    int MyFinishes = 0;
    int AutomaticMoves = 0;

private:
    void Read(const Sandbox::Json& message);

    ScriptedClient& _client;
    std::size_t _read = 0;
    bool _myTurn = false;
    bool _sentMove = false;
};
