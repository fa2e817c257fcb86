#pragma once

#include "Core/Model/FortuneWheel/FortuneWheelModels.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quadrel::Core {

/// What the wheel's middle button does when pressed.
enum class WheelState { Purchase = 0, SpinAvailable = 1, Spinning = 2, Claim = 3, None = 4 };

using WheelPurchaseAction = std::function<void(WheelType, std::int32_t segment)>;
using WheelSpinAction = std::function<void(WheelType, std::int32_t segment)>;
using WheelClaimAction = std::function<void(std::int64_t claimId, bool isDouble)>;

/// The geometry and timing of a spin. The wheel has 15 slots of 24 degrees; slot i stands under the pointer once the
/// disc has turned by a whole number of turns plus 24 × i degrees.
namespace WheelSpin {

inline constexpr int SlotCount = 15;
inline constexpr double SlotDegrees = 24;
/// Six turns speeding up, then two more and the slot's offset slowing down.
inline constexpr double FirstPhaseDegrees = 2160;
inline constexpr TimeSpan FirstPhase = TimeSpan::FromSeconds(7.2);
inline constexpr TimeSpan SecondPhase = TimeSpan::FromSeconds(3.6);
/// The pointer stands straight for the last degrees of the spin.
inline constexpr double StraightPointerDegrees = 3;
/// One lamp of the ring per this many degrees of the disc.
inline constexpr double DegreesPerLamp = 15;

/// 2880 degrees (eight turns) plus the slot's offset.
inline double FinalAngle(int winningIndex)
{
    return 2880 + SlotDegrees * winningIndex;
}

/// The pointer's bend at a position `c` degrees into the slot under it: a swing as the peg pushes it and a spring
/// back as it slips off.
double PointerAngle(double c);
/// Whether a pointer bend is in the band where the peg clicks.
inline bool IsTickBand(double pointerAngle)
{
    return pointerAngle > -50 && pointerAngle < -20;
}
/// The lamp that the disc's angle lights (or darkens) among `lampCount`, and whether it is lit: lamps light one by
/// one during even turns and go dark one by one during odd turns.
std::pair<int, bool> LampAt(double angle, int lampCount);

} // namespace WheelSpin

/// A slot's prize as the wheel writes it: chips shortened (2.50 M), and the icon of its kind.
std::string WheelSlotText(const WheelSlotData& slot);
std::string WheelSlotIcon(PrizeType type);

/// Where a list item stands in depth, by its horizontal place `x` inside the list with the screen's `height`:
/// its scale, 0.6 at the far sides and 1 a little off the middle.
double WheelItemDepthScale(double x, double height);

class IFortuneWheelScrollListener : public virtual Object
{
public:
    virtual void OnClosePressed() = 0;
    virtual void OnSwiped(int startIndex, int endIndex) = 0;
    virtual void TEST_Claim() = 0;
};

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

class IFortuneWheelButtonListener : public virtual Object
{
public:
    virtual void OnFreeWheelButtonPressed() = 0;
    virtual void OnSuperWheelButtonPressed() = 0;
    virtual void OnSuperWheelTimerFinished() = 0;
};

/// The main screen's wheel button: the free wheel's, or the super wheel's with the time left in its period.
class IFortuneWheelButtonView : public virtual IView
{
public:
    virtual void ShowFreeWheelButton() = 0;
    virtual void HideWheelButtons() = 0;
    virtual void ShowSuperWheelButton(std::int64_t remainingTime, bool isIndefinite) = 0;
    virtual void SetListener(Handle<IFortuneWheelButtonListener> listener) = 0;
    virtual void UpdateLanguage(const std::string& langCode) = 0;
};

} // namespace Quadrel::Core
