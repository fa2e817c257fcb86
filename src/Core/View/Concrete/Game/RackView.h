#pragma once

#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Concrete/Game/TileViewContainer.h"
#include "Core/View/Interface/Game/IRack.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Game/TablePosition.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class StackView;

/// What every rack view shares: the rack controller it reports to, the stack it throws onto and the pile's place.
class RackView : public TileViewContainer, public virtual IRackView
{
public:
    void SetRack(const Handle<IRack>& rack, ActiveGameModel::GameMode gameMode) override;
    void SetPoolViewPosition(Platform::Vector3 position) override { PoolViewPosition = position; }
    void SetPosition(TablePosition) override {}
    void SetStackView(const Handle<IStackPileView>& stackView) override;

protected:
    /// Hands the tile view to the stack, whose move runs on this rack's queue.
    void PushToStack(const TileViewHandle& tileView);
    std::shared_ptr<StackView> GetStack() const;

    Handle<IRack> Rack;
    ActiveGameModel::GameMode GameMode = ActiveGameModel::GameMode::Default;
    Platform::Vector3 PoolViewPosition;
    Handle<IStackPileView> StackPileView;
};

} // namespace Quadrel::Core
