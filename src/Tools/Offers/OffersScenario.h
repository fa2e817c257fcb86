#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The lobby's offer popups as a player sees them, built from the real views and filled with sample packages: the
/// automatic campaign, the chip offer, the special offer of three packages, the personal gift, the watch-and-earn
/// popup, the offer wall's promotion, the level-up star in its flight, and the reward center on a ladder of two stages.
/// It talks to no server and lives until it is destroyed, which takes its views down.
class OffersScenario final : public Runtime::Object
{
public:
    enum class Screen {
        AutoCampaign,
        ChipOffer,
        SubPackage,
        NewSubPackage,
        JustForYou,
        WatchAd,
        OfferWallPromo,
        RewardCenter,
        LevelUpStar
    };

    OffersScenario();
    ~OffersScenario() override;

    /// Completes once every view of the screen has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
