/*
 * Declares a pool view that differs from its base only in how a tile pushed to a rack is shown.
 */
#pragma once

#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Core/View/Interface/Game/IPlayerPoolPileView.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IPoolListener.h"
#include "Core/View/Interface/Game/IPoolPileView.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"

namespace Quadrel::Core {

// The override names a rack by index and leaves the rest of the pool's behaviour to PoolView.
class BasicRemotePoolView final : public PoolView
{
public:
    void OnTilePushedToRack(const TilePtr& tile, int rackIndex) override;
};

} // namespace Quadrel::Core
