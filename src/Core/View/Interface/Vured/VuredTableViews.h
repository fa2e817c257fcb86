#pragma once

#include "Core/View/Interface/Game/TableScreenViews.h"
#include "Core/View/Interface/Game/TableViews.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The views of a Vured table: its felt, its HUD with the stake and the multiplier, and the popup that ends each hand.
namespace Quadrel::Core {

class IVuredAnimationManager;

/// What the Vured HUD reports besides the table menu.
class IVuredGameListener : public virtual IGameListener
{
public:
    virtual void OnGoToDoublePressed() = 0;
    virtual void OnChatPressed() = 0;
};

/// Whatever shows the table's multiplier: the HUD during the hand, the end popup after it.
class IVuredTileAnimationView : public virtual Object
{
public:
    /// With `triggerAnimation` the digits pop to the new value; otherwise they change at once.
    virtual void SetMultiplier(int multiplier, bool triggerAnimation) = 0;
    /// Where the stars of played Vured tiles fly to, in world space; absent where none fly.
    virtual std::optional<Platform::Vector3> MultiplierWorldPosition() const { return std::nullopt; }
};

class IVuredGameUIView : public virtual IBaseGameUIView, public virtual IVuredTileAnimationView
{
public:
    virtual void SetListener(Handle<IVuredGameListener> listener) = 0;
    virtual void SetGameData(std::int64_t bet) = 0;
    /// Hides the HUD's controls once the hand is over.
    virtual void OnVuredGameEnded() = 0;
};

/// The felt of a Vured table; its looks are all its own.
class IVuredGameBaseUIView : public virtual IView
{};

class IVuredGameEndListener : public virtual Object
{
public:
    virtual void OnClickNewGame() = 0;
    virtual void OnClickLeaveTable() = 0;
};

/// One player of the end popup, winner first. Texts arrive localised; the name is drawn literally.
struct VuredGameEndRow
{
    std::string UserName;
    std::string ChipChange;
    std::string Experience;
    std::optional<std::string> PictureUrl;
};

/// The popup that ends a Vured hand: the players with their chips and experience, and the multiplier counted up star
/// by star to the server's total.
class IVuredGameEndPopup : public virtual IView, public virtual IVuredTileAnimationView
{
public:
    virtual void SetVuredGameEndListener(Handle<IVuredGameEndListener> listener) = 0;
    /// Shows the rows and `tableMultiplier`, then, 0.2 s apart, sends a star from each Vured tile of the winning hand
    /// as the rack laid it out (`tiles` in order, then `lastThrownTile`, which counts two when it is the wild tile)
    /// to the digits; `animationManager` spends each tile and raises the table's multiplier. Once the last star has
    /// landed the digits show `totalMultiplier`, the server's count; without a star they show it at once. A draw
    /// plays no star and keeps `tableMultiplier`.
    virtual void Initialize(const std::vector<TileViewHandle>& tiles, const TileViewHandle& lastThrownTile,
                            const std::vector<VuredGameEndRow>& rows, int tableMultiplier,
                            Handle<IVuredAnimationManager> animationManager, bool isDraw, int totalMultiplier) = 0;
    virtual void UpdatePlayers(const std::vector<VuredGameEndRow>& rows, bool isDraw) = 0;
};

} // namespace Quadrel::Core
