#pragma once

#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The reward screens as a player sees them, built from the real views and filled with sample data: the VIP level-up
/// popup with its badge, the daily bonus (plain and with a bought extra-chip offer), the extra-chip offer, the wheel
/// list, a bought wheel waiting to be spun and the main screen's wheel buttons. It talks to no server and lives
/// until it is destroyed, which takes its views down.
class WheelScenario final : public Runtime::Object
{
public:
    enum class Screen {
        VipLevelUp,
        DailyBonus,
        DailyBonusWithOffer,
        DailyBonusOffer,
        WheelList,
        WheelClaim,
        FreeWheelButton,
        SuperWheelButton
    };

    WheelScenario();
    ~WheelScenario() override;

    /// Completes once every view of the screen has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
