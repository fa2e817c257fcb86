#include "Packages/CorvaneAnalytics/GamePhase.h"

#include "Packages/CorvaneTrack/PlayerEvents.h"

namespace Corvane::Metrics::Analytics {

namespace {

constexpr const auto& PhaseNames = Services::Track::VTrackGamePerformance::EGamePhaseMap;

} // namespace

std::string GamePhaseName(GamePhase phase)
{
    const auto number = static_cast<int>(phase);
    if (number < 0 || number >= static_cast<int>(PhaseNames.size()))
        return std::to_string(number);
    return std::string(PhaseNames[static_cast<std::size_t>(number)]);
}

std::string GamePhaseLabel(GamePhase phase, std::string_view userData)
{
    std::string label = GamePhaseName(phase);
    if (!userData.empty())
        label.append("-").append(userData);
    return label;
}

int PerformanceEventPhase(GamePhase phase)
{
    const auto number = static_cast<int>(phase);
    return number >= 1 && number <= 15 ? number : 0;
}

} // namespace Corvane::Metrics::Analytics
