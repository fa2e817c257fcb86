#pragma once

#include "Runtime/Handle.h"
#include "Runtime/Task.h"

#include <array>

namespace Quadrel::Core {

class IStackPileView;

/// What the table's own controllers ask of the game context that made them.
class IGameContext : public virtual Object
{
public:
    /// Relinks the board and the seats to the seats that are filled now, once the table has been built.
    virtual Task<> ReArrangeAllGameItemConnections() = 0;
    /// The four discard-stack views: the local seat's own (bottom right), top right, top left, bottom left.
    virtual std::array<Handle<IStackPileView>, 4> StackViews() const = 0;
};

} // namespace Quadrel::Core
