#pragma once

#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vured/IVuredGameEndListener.h"
#include "Core/View/Interface/Vured/IVuredTileAnimationView.h"
#include "Runtime/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

class IVuredAnimationManager;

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
