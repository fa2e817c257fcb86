#pragma once

#include "Core/Controller/BaseController.h"
#include "Runtime/Handle.h"

#include <array>
#include <memory>

namespace Quadrel::Core {

class ActiveGameModel;
class PoolPile;
class Rack;
class StackPile;

/// The table's board as the game context builds it around the local seat p: the bottom rack (the player's, or the
/// watched seat's), the right, top and left racks at seats p + 1, p + 2 and p + 3, the four corner stacks and the
/// draw pile, linked for a full table. Seat profiles, the game controller and the other table pieces are built by
/// the context beside it.
class TableBoard final : public virtual Object
{
public:
    enum Place { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    enum Corner { BottomRight = 0, TopRight = 1, TopLeft = 2, BottomLeft = 3 };

    using ServiceLocator = Pellacor::ServiceLocating::IServiceLocator;

    /// Makes the pieces for the model's local seat; p is 0 while the user watches.
    TableBoard(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    /// Shows every piece; completes when all have loaded their views.
    Task<> Show();
    /// Each rack throws onto the stack that the next seat draws from, the bottom rack holds the four stack views,
    /// and the pile knows the racks in the order bottom, right, top, left and throws onto the bottom-right stack.
    void LinkFullTable();

    /// The watcher took a seat: the watched seat's rack, the bottom-left stack and the pile give way to the player's
    /// own, which are shown and linked for a full table. The old ones are disposed.
    Task<> TakeSeat();
    bool IsWatching() const;

    /// Relinks racks and stacks to the seats that are filled now, in the turn order of the server seats; a stack
    /// that nobody draws from is hidden and emptied. Seat indexes follow the local seat; a watcher keeps them and
    /// only refreshes who sits where. Seat profiles are relinked by the table's own controllers.
    void Relink();

    const std::shared_ptr<Rack>& GetRack(Place place) const { return _racks[place]; }
    const std::shared_ptr<StackPile>& GetStack(Corner corner) const { return _stacks[corner]; }
    const std::shared_ptr<PoolPile>& GetPool() const { return _pool; }
    int LocalSeat() const { return _seat; }

private:
    void Link(Place thrower, Corner stack, Place drawer);
    void Idle(Corner stack);
    void GiveStackViews();
    /// The links of a table with `seated` seats filled out of the racks.
    void LinkSeats(int seated);

    std::shared_ptr<ServiceLocator> _serviceLocator;
    Handle<IContext> _context;
    std::shared_ptr<ActiveGameModel> _model;
    int _seat = 0;
    std::array<std::shared_ptr<Rack>, 4> _racks;
    std::array<std::shared_ptr<StackPile>, 4> _stacks;
    std::shared_ptr<PoolPile> _pool;
};

} // namespace Quadrel::Core
