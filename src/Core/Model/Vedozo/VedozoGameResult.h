#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// The outcome of one race game, with a line per seat.
class VedozoGameResult
{
public:
    enum class Result : std::int32_t { Lost = 0, Won = 1, Tie = 2 };

    struct Player
    {
        std::string Name;
        /// The user id in decimal.
        std::string Uid;
        std::string PictureUrl;
        bool HasCrown = false;
        bool IsWinner = false;
        std::int64_t ExpDelta = 0;
        bool IsMe = false;
        bool operator==(const Player&) const = default;
    };

    VedozoGameResult() = default;
    VedozoGameResult(Result gameResult, std::vector<Player> players) :
        _gameResult(gameResult), _players(std::move(players))
    {}

    Result GameResult() const { return _gameResult; }
    const std::vector<Player>& Players() const { return _players; }

private:
    Result _gameResult = Result::Lost;
    std::vector<Player> _players;
};

} // namespace Quadrel::Core
