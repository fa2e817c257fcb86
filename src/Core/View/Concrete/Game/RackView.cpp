/*
 * Keeps a rack's links to its controller and its stack, and passes a thrown tile from the stack's
 * move to the rack's queue.
 */
#include "Core/View/Concrete/Game/RackView.h"

#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using namespace Platform;

void RackView::SetRack(const Handle<IRack>& rack, ActiveGameModel::GameMode gameMode)
{
    Rack = rack;
    GameMode = gameMode;
}

void RackView::SetStackView(const Handle<IStackPileView>& stackView)
{
    StackPileView = stackView;
}

std::shared_ptr<StackView> RackView::GetStack() const
{
    return As<StackView>(StackPileView.Lock());
}

void RackView::PushToStack(const TileViewHandle& tileView)
{
    const auto stack = StackPileView.Lock();
    const auto rack = Rack.Lock();
    // Both ends are checked before the stack is asked, so no move is made that no rack could run.
    if (!stack || !rack)
        return;
    if (const auto move = stack->GetPushCommand(tileView))
        rack->RunDiscardMoveEvent(move);
}

} // namespace Quadrel::Core
