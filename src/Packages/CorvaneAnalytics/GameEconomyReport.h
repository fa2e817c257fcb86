#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Services::Track {
class TrackServiceBase;
}

namespace Corvane::Metrics::Analytics {

/// Whose money moved: given away, bought, or a spend of both.
enum class GameEconomy { Free = 0, Paid = 1, MixedSpend = 2 };

/// One change of a game currency as the game reports it. The path is "action/source type/source id/family",
/// optionally followed by one "@feature".
struct GameEconomyAction
{
    std::string Currency;
    std::string CategoryAndFeaturePath;
    GameEconomy Economy = GameEconomy::Free;
    /// Negative for a spend.
    double Amount = 0;
    double BalanceAfter = 0;
    /// Required for `MixedSpend`, refused otherwise.
    std::optional<double> PaidAmountIfMixedSpend;
};

/// The balances before and after the change, as the typed economy event states them.
struct EconomyAggregates
{
    std::int64_t PaidStarting = 0, PaidEnding = 0, TotalStarting = 0, TotalEnding = 0;

    bool operator==(const EconomyAggregates&) const = default;
};

/// The aggregates of a change: the total before it is always the balance after less the amount.
EconomyAggregates AggregatesOf(GameEconomy economy, double amount, double balanceAfter,
                               std::optional<double> paidAmount);

/// Checks the report and sends it as an economy call and a typed economy event, unless `wanted` says no. False,
/// with nothing sent, when a check refuses it; the track service reports the sends' own outcomes.
bool ReportGameEconomyAction(Services::Track::TrackServiceBase& trackService, const GameEconomyAction& action,
                             const std::function<bool()>& wanted = {});

} // namespace Corvane::Metrics::Analytics
