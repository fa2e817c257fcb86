#pragma once

#include "Runtime/TimeSpan.h"

#include <utility>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
