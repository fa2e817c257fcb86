#pragma once

#include "Runtime/Object.h"

#include <memory>

namespace Quadrel::Core {

class OwnTurnTime;

/// A view that may open over the table and hide the player's turn ring: while his own turn runs, it shows how long the
/// turn has left. Its controller hands it the player's turn when the view is made.
class ITableCover : public virtual Object
{
public:
    virtual void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) = 0;
};

} // namespace Quadrel::Core
