#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The store and the VIP screens as a player sees them, built from the real views and filled with a sample
/// catalogue and ladder: the chip tab (with a campaign), the ticket tab, a partner's code tab, the hint after a
/// cancelled purchase, the VIP center and the VIP questions. It talks to no server
/// and lives until it is destroyed, which takes its views down.
class StoreScenario final : public Runtime::Object
{
public:
    /// `WelcomeGiftOverStore`: the welcome gift opened while the store is open, above it.
    enum class Screen {
        Chips,
        CampaignChips,
        Tickets,
        PartnerCode,
        /// A partner's code typed and accepted: the message that names the prize over the store.
        PartnerCodeAccepted,
        CancelledHint,
        VipCenter,
        VipFaq,
        WelcomeGiftOverStore
    };

    StoreScenario();
    ~StoreScenario() override;

    /// Completes once every view of the screen has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
