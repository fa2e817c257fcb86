#pragma once

#include "Core/Model/FortuneWheel/FortuneWheelData.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// What the wheel's middle button does when pressed.
enum class WheelState { Purchase = 0, SpinAvailable = 1, Spinning = 2, Claim = 3, None = 4 };

using WheelPurchaseAction = std::function<void(WheelType, std::int32_t segment)>;
using WheelSpinAction = std::function<void(WheelType, std::int32_t segment)>;
using WheelClaimAction = std::function<void(std::int64_t claimId, bool isDouble)>;

/// A slot's prize as the wheel writes it: chips shortened (2.50 M), and the icon of its kind.
std::string WheelSlotText(const WheelSlotData& slot);
std::string WheelSlotIcon(PrizeType type);

/// Where a list item stands in depth, by its horizontal place `x` inside the list with the screen's `height`:
/// its scale, 0.6 at the far sides and 1 a little off the middle.
double WheelItemDepthScale(double x, double height);

/// The wheel screen: the wheels on sale side by side in a list that snaps to the middle one, or one bought wheel
/// waiting to be spun and collected.
class IFortuneWheelScrollView : public virtual IView
{
public:
    virtual void SetListener(Handle<IFortuneWheelScrollListener> listener) = 0;
    /// Shows the list; gives the initial index back.
    virtual int FillAvailableWheels(const std::vector<WheelPtr>& wheels, const std::vector<ProductItem>& wheelProducts,
                                    int initialIndex, PriceType priceType, const std::string& langCode,
                                    WheelPurchaseAction onPurchase) = 0;
    virtual void FillClaimableWheel(const ClaimableWheel& claimableWheel, const Wheel& wheelData,
                                    const std::string& langCode, bool isDouble, WheelClaimAction onClaim,
                                    WheelSpinAction onSpin, std::function<void()> onTickAudio) = 0;
};

} // namespace Quadrel::Core
