#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The store as a player sees it, built from the real views and filled with a sample catalogue: the chip tab (with
/// a campaign), the ticket tab, a partner's code tab, and the hint after a cancelled purchase. It talks to no server
/// and lives until it is destroyed, which takes its views down.
class StoreScenario final : public Runtime::Object
{
public:
    enum class Screen { Chips, CampaignChips, Tickets, PartnerCode, CancelledHint };

    StoreScenario();
    ~StoreScenario() override;

    /// Completes once every view of the screen has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
