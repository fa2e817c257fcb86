#pragma once

#include "Core/Controller/Concrete/Gift/IGiftAnimationController.h"
#include "Core/View/Interface/Game/IBasicGameProfileView.h"
#include "Core/View/Interface/Game/IGiftFlightView.h"
#include "Core/View/Interface/Game/IGiftPlacement.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class ActiveGameModel;
class IGiftSpriteProvider;
class IViewGenerator;
struct TablePlayer;

/// Flies each gift sent at the table from its sender's slot to its receiver's, while the receiver's old gift fades;
/// on arrival the receiver's slot shows the new gift. The snowball gift flies as a spinning, growing snowball for
/// a second; every other gift flies as itself for two. A gift whose sender or receiver has no slot (one who left,
/// or a sender the server no longer names) is not flown: the seat shows it by its own update.
class GiftAnimationController final : public IGiftAnimationController
{
public:
    static constexpr float GiftWidth = 0.65f;
    static constexpr int SnowballGiftId = 11007;
    static constexpr std::string_view SnowballSprite = "kartopu";
    static constexpr TimeSpan SnowballFlight = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan Flight = TimeSpan::FromSeconds(2);
    static constexpr float SnowballSpinDegrees = 1200;

    GiftAnimationController(std::shared_ptr<ActiveGameModel> activeGame,
                            std::shared_ptr<IGiftSpriteProvider> giftSprites,
                            std::shared_ptr<IViewGenerator> viewGenerator);
    explicit GiftAnimationController(const Pellacor::ServiceLocating::IServiceLocator& locator);
    ~GiftAnimationController() override;

    void SetGiftPlacement(std::shared_ptr<IGiftPlacement> spectatorPlacement) override;
    void SetGiftPlacement(Handle<IBasicGameProfileView> seatView) override;
    void AddGiftPlacement(std::shared_ptr<IGiftPlacement> placement) override;
    void Dispose() override;

    /// The scale at which a sprite of this world size flies with its largest side `GiftWidth` long.
    static float FlightScale(Platform::Vector2 spriteSize);

private:
    Task<> OnGiftSent(std::shared_ptr<TablePlayer> sender, std::shared_ptr<TablePlayer> receiver);
    std::shared_ptr<IGiftPlacement> FindPlacement(const std::string& id) const;
    Task<> LoadFlightView();

    std::shared_ptr<ActiveGameModel> _activeGame;
    std::shared_ptr<IGiftSpriteProvider> _giftSprites;
    std::shared_ptr<IViewGenerator> _viewGenerator;
    std::shared_ptr<IGiftPlacement> _spectatorPlacement;
    std::vector<std::shared_ptr<IGiftPlacement>> _giftPlacements;
    std::vector<Handle<IBasicGameProfileView>> _basicGameProfileViews;
    /// Completes with the loaded pool of flying pictures.
    TaskCompletionSource<std::shared_ptr<IGiftFlightView>> _flightView;
    Handle<IView> _loadedView;
    bool _disposed = false;
    /// The table's gifts, heard from construction to `Dispose`.
    Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
