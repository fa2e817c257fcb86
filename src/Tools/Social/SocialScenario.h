#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Core {
class IWelcomeToNovumView;
}

namespace Quadrel::Tools {

/// Fills the welcome gift with the sample greeting in the current language and its chips.
void FillSampleWelcome(Core::IWelcomeToNovumView& view);

/// The social and privacy screens as a player sees them, built from the real views and filled with sample players. It
/// talks to no server and lives until it is destroyed, which takes its views down.
class SocialScenario final : public Runtime::Object
{
public:
    enum class Screen {
        Leaderboard,
        LeaderboardInRoom,
        ChatBan,
        AccountBan,
        Settings,
        Feedback,
        WeeklyTopLists,
        WelcomeGift,
        SpecialDayGift,
        RateUs,
        LastWeeksWinners,
        InviteToTable
    };

    SocialScenario();
    ~SocialScenario() override;

    /// Completes once the screen's views have loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
