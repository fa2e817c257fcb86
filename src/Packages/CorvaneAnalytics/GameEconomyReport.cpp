/*
 * Checks one change of a player's currency balance and reports it twice to the track service, as
 * an economy call and as a typed event. ReportGameEconomyAction first rejects bad input, then
 * turns the category path into a taxonomy, splits the amount into paid and free parts, and asks
 * `wanted` before it sends. AggregatesOf works out the balances before and after the change for
 * the typed event. Nothing is kept between calls.
 */
#include "Packages/CorvaneAnalytics/GameEconomyReport.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Strings.h"

#include <cmath>

namespace Corvane::Metrics::Analytics {

namespace Track = Services::Track;

namespace {

/// The trimmed part at `index`, when there is one that is not blank.
std::string SafePart(const std::vector<std::string>& parts, std::size_t index)
{
    return index < parts.size() ? Runtime::Trim(parts[index]) : std::string();
}

// Reads up to four '/' levels and an optional feature: "shop/weapons/sword@spring" gives Kingdom
// "shop", Phylum "weapons", Class "sword", an empty Family and Genus "@spring". A fifth level is
// dropped. Bad paths return nothing.
std::optional<Track::Taxonomy> TaxonomyOf(std::string_view categoryAndFeaturePath)
{
    const std::string path = Runtime::Trim(categoryAndFeaturePath);
    if (!Holds(!path.starts_with('@'), "Category should be set, even if there is an @feature name."))
        return std::nullopt;
    const auto sections = Runtime::Split(path, '@');
    if (!Holds(sections.size() <= 2, "Category can contain only at most one '@featureName'."))
        return std::nullopt;
    const std::string& categories = sections[0];
    if (!Holds(!categories.empty(), "Non empty category should be provided.") ||
        !Holds(categories.find('\\') == std::string::npos, "Category should be using '/' and not '\\'."))
        return std::nullopt;
    const auto parts = Runtime::Split(categories, '/');
    Track::Taxonomy taxonomy{.Kingdom = SafePart(parts, 0),
                             .Phylum = SafePart(parts, 1),
                             .Class = SafePart(parts, 2),
                             .Family = SafePart(parts, 3),
                             .Genus = sections.size() == 2 ? "@" + sections[1] : std::string()};
    // The whole category text can be non-empty while its first level trims to nothing, so the top
    // level needs its own check.
    if (!Holds(!taxonomy.Kingdom.empty(), "Non empty top category should be provided."))
        return std::nullopt;
    return taxonomy;
}

std::string EconomyName(GameEconomy economy)
{
    switch (economy) {
    case GameEconomy::Free: return "Free";
    case GameEconomy::Paid: return "Paid";
    case GameEconomy::MixedSpend: return "MixedSpend";
    }
    // Reached only for a value outside the enum, which is reported as its number.
    return std::to_string(static_cast<int>(economy));
}

} // namespace

// Amounts are signed, with spends negative, and lose their fractions before the subtraction. A
// Free amount of -30 that leaves 70 gives a total of 100 before and 70 after, with both paid
// figures 0. A MixedSpend with a paid share of -20 gives 20 as the paid start and 0 as the paid
// end.
EconomyAggregates AggregatesOf(GameEconomy economy, double amount, double balanceAfter,
                               std::optional<double> paidAmount)
{
    const auto amt = static_cast<std::int64_t>(amount);
    const auto bal = static_cast<std::int64_t>(balanceAfter);
    const auto paid = static_cast<std::int64_t>(paidAmount.value_or(0));
    switch (economy) {
    case GameEconomy::Free: return {0, 0, bal - amt, bal};
    case GameEconomy::Paid: return {bal - amt, bal, bal - amt, bal};
    case GameEconomy::MixedSpend:
        // The balance before a change is the balance after it less the change, whichever share of it was paid.
        return {paid <= 0 ? -paid : 0, 0, bal - amt, bal};
    }
    return {};
}

bool ReportGameEconomyAction(Track::TrackServiceBase& trackService, const GameEconomyAction& action,
                             const std::function<bool()>& wanted)
{
    // All three conditions are tested before returning, so one failure does not hide another. A
    // balance of exactly 0 is valid.
    const bool balanceValid = Holds(action.BalanceAfter >= 0, "balanceAfter >= 0");
    const bool currencyGiven = Holds(!action.Currency.empty(), "Currency can't be null or empty.");
    const bool categoryGiven = Holds(!action.CategoryAndFeaturePath.empty(), "Category can't be null or empty.");
    if (!balanceValid || !currencyGiven || !categoryGiven)
        return false;
    auto taxonomy = TaxonomyOf(action.CategoryAndFeaturePath);
    if (!taxonomy)
        return false;

    const bool hasPaid = action.PaidAmountIfMixedSpend.has_value();
    std::string flow;
    double paidPart = 0;
    double freePart = 0;
    auto eventFlow = Track::VTrackGameEconomy::ECurrencyFlow::Free;
    switch (action.Economy) {
    case GameEconomy::MixedSpend:
        if (!Holds(hasPaid, "paidAmountIfMixed should be set for GameEconomy.MixedSpend."))
            return false;
        // Both shares keep the sign of the change: an amount of -50 with a paid share of -20
        // leaves -30 as the free share.
        flow = "mixed_spend";
        paidPart = *action.PaidAmountIfMixedSpend;
        freePart = action.Amount - paidPart;
        eventFlow = Track::VTrackGameEconomy::ECurrencyFlow::Mixed;
        break;
    case GameEconomy::Paid:
        if (!Holds(!hasPaid, "paidAmountIfMixed can only be set for GameEconomy.MixedSpend."))
            return false;
        // Only a negative amount is a spend, so a change of 0 counts as a credit.
        flow = action.Amount < 0 ? "paid_spend" : "paid_credit";
        paidPart = action.Amount;
        eventFlow = Track::VTrackGameEconomy::ECurrencyFlow::Paid;
        break;
    case GameEconomy::Free:
        if (!Holds(!hasPaid, "paidAmountIfMixed can only be set for GameEconomy.MixedSpend."))
            return false;
        flow = action.Amount < 0 ? "free_spend" : "free_credit";
        freePart = action.Amount;
        break;
    }

    // Asked only after validation, so an invalid action returns false whether or not it is wanted.
    // An unwanted one returns true with nothing sent: true means that the action was valid, not
    // that it was reported. Without a callback, the report goes out.
    if (wanted && !wanted())
        return true;

    // Filled before the economy call below, which moves the taxonomy away; reading its levels
    // afterwards would find moved-from strings.
    Track::VTrackGameEconomy event;
    event.Currency(action.Currency);
    // The cast drops the fraction towards zero, so -10.7 becomes -10. Amount1 of the economy call
    // is truncated likewise, while its paid and free parts and its total are passed as they are.
    event.Amount(static_cast<std::int64_t>(action.Amount));
    event.Action(taxonomy->Kingdom);
    event.SourceType(taxonomy->Phylum);
    event.SourceId(taxonomy->Class);
    event.CurrencyFlow(eventFlow);
    const auto aggregates =
        AggregatesOf(action.Economy, action.Amount, action.BalanceAfter, action.PaidAmountIfMixedSpend);
    event.AggregatePaidStartingBalance(aggregates.PaidStarting);
    event.AggregatePaidEndingBalance(aggregates.PaidEnding);
    event.AggregateTotalStartingBalance(aggregates.TotalStarting);
    event.AggregateTotalEndingBalance(aggregates.TotalEnding);
    event.GameCurrencyCategory(EconomyName(action.Economy));
    event.PaidAmountIfMixedSpend(static_cast<std::int64_t>(action.PaidAmountIfMixedSpend.value_or(0)));

    // The outcomes are the track service's to report; nothing here waits for them.
    static_cast<void>(trackService.LogEconomy(Track::EconomyCall{.Amount1 = std::trunc(action.Amount),
                                                                 .Currency1 = action.Currency,
                                                                 .Taxonomy = std::move(*taxonomy),
                                                                 .CurrencyFlow = flow,
                                                                 .Amount2 = paidPart,
                                                                 .Amount3 = freePart,
                                                                 .TotalAmount = action.BalanceAfter}));
    static_cast<void>(trackService.LogEvent(event.ToTrackEvent()));
    return true;
}

} // namespace Corvane::Metrics::Analytics
