#pragma once

#include "Core/Contexts/BaseContext.h"
#include "Core/Contexts/Game/IGameContext.h"
#include "Runtime/Handle.h"

#include <array>
#include <memory>

namespace Quadrel::Core {

class ICurrencyAnimator;

class IBasicGameProfileController;
class IController;
class TableBoard;

/// The screen of the table the user sits at or watches. `ShowMain` builds the board around the local seat: the
/// pool of tile views first, then the racks, the four stacks and the pile, linked for a full table, and last lets
/// the model prepare the rack of a game that was re-entered.
///
/// Beside the board `BuildTablePieces` makes the four seats and the one controller that runs the screen for the
/// kind of table, with the table's popups; the seats follow the board whenever it is relinked.
class GameContext final : public BaseContext, public IGameContext
{
public:
    using BaseContext::BaseContext;

    Task<> ShowMain(ContextType previous) override;
    void Dispose() override;

    /// Relinks the board and the seats to the seats that are filled now, once the table has been built. The game
    /// controller calls it when players come and go and when a game starts or ends.
    Task<> ReArrangeAllGameItemConnections() override;
    std::array<Handle<IStackPileView>, 4> StackViews() const override;

    /// Completes when the board has been built and linked; empty before `ShowMain`.
    const Task<>& GameInitializeTask() const { return _gameInitializeTask; }
    std::shared_ptr<TableBoard> Board() const { return _board; }

    /// The seats, from the bottom counter-clockwise: bottom, right, top, left.
    const std::array<std::shared_ptr<IBasicGameProfileController>, 4>& Seats() const { return _seats; }

protected:
    void WorldSpaceItemsRenderingEnabled(bool enabled) override;
    /// The back key that no controller in front answers (a chat bubble or the info bar stands in front of the table
    /// screen): the table's open menu closes as its button closes it.
    void OnContextBack() override;

private:
    Task<> Build();
    void RegisterBoard();
    /// The pieces of the table that are not the board: the seats, the game controller of the kind of table and the
    /// table's popups. Completes when the seats and the table screen are shown.
    Task<> BuildTablePieces();
    /// Seats at the server seats around the local one, or around seat 0 for a watcher.
    void PlaceSeats();
    /// Hides the seats that the table's size leaves empty for good.
    void DeactivateUnusedSeats();
    /// At a Vured table the stars of landed Vured tiles fly from the stacks of the current board.
    void FollowVuredStacks();

    Task<> _gameInitializeTask;
    std::shared_ptr<TableBoard> _board;
    std::array<std::shared_ptr<IBasicGameProfileController>, 4> _seats;
    std::shared_ptr<IController> _gameController;
    /// Plays the table's fly-ins on the player's own seat while this screen lasts.
    std::shared_ptr<ICurrencyAnimator> _seatAnimator;
};

} // namespace Quadrel::Core
