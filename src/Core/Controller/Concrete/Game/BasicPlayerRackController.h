#pragma once

#include "Core/Controller/Concrete/Game/RemotePlayerRack.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IBasicPopupManager;
class IContext;

/// The player's rack controller as the game context makes it: loads the rack view for the kind of table and handles
/// going double.
class BasicPlayerRackController final : public RemotePlayerRack
{
public:
    BasicPlayerRackController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~BasicPlayerRackController() override;

    bool IsFilled() const override { return !UserId().empty(); }
    void GoToDouble(std::function<void()> onDouble, bool show) override;

protected:
    TilePtr GetTile(int tileId) const override { return std::make_shared<Tile>(tileId, Indicator); }
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnPlayerGoingDouble(int position);
    void OnModelIllegalStateRebuild();

    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
};

} // namespace Quadrel::Core
