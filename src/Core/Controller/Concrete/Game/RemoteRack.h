#pragma once

#include "Core/Controller/Concrete/Game/Rack.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// The rack of a seat that the local player does not hold: who sits there, whether that player may take a tile now
/// (so that the pile and stacks accept a move towards him), and his discards mirrored onto his stack. Also the
/// bottom seat while the user watches.
class RemoteRack : public Rack
{
public:
    using Rack::Rack;

    bool CanDraw() override { return _canDraw; }
    std::string UserId() const override { return _userId.value_or(std::string()); }
    bool IsFilled() const override { return !UserId().empty(); }
    /// The tile is not kept: only its view flies to the rack.
    void PushTile(const TilePtr&, bool) override {}
    bool TryToPullTile(const TilePtr&) override { return true; }

    /// Takes the user of the first player at this rack's seat; nobody there clears it.
    void RearrangeRack();
    void PlayerJoined(const TablePlayerPtr& player);
    void PlayerLeft(const TablePlayerPtr& player);
    void PrepareRack();
    void OnTileThrown(int tileId, int nextPlayerPos, bool isAutoPlay);
    void SetUserId(std::optional<std::string> userId) { _userId = std::move(userId); }

protected:
    virtual TilePtr GetTile(int tileId) const { return std::make_shared<Tile>(tileId, Indicator); }
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnGameStateChanged(const ActiveGameModel::State& state);

    std::optional<std::string> _userId;
    bool _canDraw = false;
    TablePlayerPtr _player;
};

} // namespace Quadrel::Core
