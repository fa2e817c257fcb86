#pragma once

#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Concrete/Game/TileViewContainer.h"
#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Core/View/Interface/Game/IPlayerPoolPileView.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IPoolListener.h"
#include "Core/View/Interface/Game/IPoolPileView.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The draw pile on the felt: one face-down tile view on top between draws, the count and the indicator. It is the
/// drop target for showing the indicator and for finishing.
class PoolView : public TileViewContainer, public virtual IPoolPileView
{
public:
    static constexpr float PoolTileWidth = 0.6599501f;
    static constexpr float PoolTileHeight = 0.8914912f;
    /// Where the top tile lies, from the pile's own position.
    Platform::Vector3 TopTileOffset{-0.84f, 0.11f, 0};
    /// Where the pile stands in the layout parent's space; it stays in the middle whatever the screen.
    Platform::Vector3 Place{0.4f, 0.55f, 0};

    void Initialize() override;
    void OnTopTileUpdated(const TilePtr& tile) override;
    void AddRackView(const Handle<IRackView>& rackView) override;
    void SetStackView(const Handle<IStackPileView>& stackView) override { StackView = stackView; }
    void OnTilePushedToStack(const TilePtr& tile) override;
    void OnTileCountChanged(int count) override;
    void SetSpectator(bool) override {}
    void SetPoolListener(const Handle<IPoolListener>& listener) override { PoolListener = listener; }
    void SetTrumpTile(int tileId) override;
    /// The second indicator tile wiggles, so that everybody sees that a player showed the indicator.
    void OnShowedTrump() override;
    /// The wiggle's angle, in degrees either way.
    float Rotation = 12;
    static constexpr TimeSpan WiggleStep = TimeSpan::FromSeconds(0.2);
    static constexpr int WiggleCount = 10;
    void Dispose() override;
    std::shared_ptr<TileView> TopTileView() const { return _topTileView.Lock(); }

protected:
    TileViewHandle TakeTopTileView();
    std::shared_ptr<IRackView> RackViewAt(int index) const;

    Handle<IPoolListener> PoolListener;
    Handle<IStackPileView> StackView;
    std::vector<Handle<IRackView>> RackViews;

private:
    TileViewHandle _topTileView;
};

} // namespace Quadrel::Core
