#pragma once

#include "Core/View/Concrete/ViewRefPair.h"
#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Core {
class BasicPlayerRackView;
class TableBoard;
class ViewGenerator;
} // namespace Quadrel::Core

namespace Quadrel::Tools {

/// A table of four seated players in the middle of a hand, built from the real board: felt, the player's rack with
/// fifteen tiles, the opponents' racks, a dozen tiles on each stack and the pile. It talks to no server. It lives
/// until it is destroyed, which takes its views down.
struct TableScenarioOptions
{
    /// Also the table's own pieces: the felt and HUD of the classic table controller and the four seats, with named
    /// players, a stake and a safe, in place of the plain felt.
    bool TablePieces = false;
    /// The player goes double and has the strips of the tiles under the stacks open (with `TablePieces`).
    bool GoingDouble = false;
    /// The table menu has slid open (with `TablePieces`).
    bool MenuOpen = false;
    /// Views that are laid over the table by its own generator, as popups are in the game.
    std::vector<Core::ViewRefPair> MoreViews;
    /// A Vured table: its Vured tiles (the threes, the indicator being a yellow two) wear their marks.
    bool Vured = false;
    /// The other players have just written in the chat: their lines stand in their seats' bubbles (with
    /// `TablePieces`).
    bool ChatLines = false;
    /// The four seats with their named players but neither felt nor HUD, for a mode that lays its own over them.
    bool Seats = false;
    /// The local player watches: the four seats hold other players, the bottom rack is a remote one and the bottom
    /// seat stands in its watcher's place, as at a table joined while a hand is on (with `TablePieces`). The notice
    /// that the hand has started is left out: it has its own shot, and the watcher closes it before watching.
    bool Spectator = false;
    /// A race game (with `TablePieces`): the player and one opponent face each other, and the race's controller lays
    /// out its own felt, badge and HUD in place of the classic table's.
    bool Race = false;
};

class TableScenario final : public Runtime::Object
{
public:
    explicit TableScenario(TableScenarioOptions options = {});
    ~TableScenario() override;

    /// Completes once every view has loaded and the hand is dealt.
    Runtime::Task<> Show();
    std::shared_ptr<Core::TableBoard> Board() const;
    std::shared_ptr<Core::BasicPlayerRackView> PlayerRackView() const;
    /// Lays out the table's views and those of `TableScenarioOptions::MoreViews` on one canvas.
    std::shared_ptr<Core::ViewGenerator> Generator() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
