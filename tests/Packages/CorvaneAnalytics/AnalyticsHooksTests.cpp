/*
 * Exercises the two event sources around analytics: the sampler, whose subscribers can change a
 * decision, and the hooks, whose subscribers only listen. Both tests subscribe lambdas that record
 * what they receive, raise events directly, then dispose the object and check that nobody is
 * called any more.
 */
#include "Packages/CorvaneAnalytics/AnalyticsHooks.h"

#include "Packages/CorvaneAnalytics/AnalyticsHooksBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsSampler.h"
#include "Packages/CorvaneAnalytics/AnalyticsSamplerBase.h"

#include <gtest/gtest.h>

using namespace Corvane::Metrics::Analytics;

namespace {

TEST(AnalyticsSamplerTest, SubscribersDecideInTurnFromTheDefault)
{
    for (const bool byDefault : {true, false}) {
        AnalyticsSampler sampler(byDefault);
        EXPECT_EQ(sampler.ShouldTrackCount("coins", {}), byDefault) << "no subscriber";

        std::vector<bool> seen;
        sampler.Count.AddForEventLifetime([&](CountSamplerEventArgs& args) {
            // Records the verdict as it arrives, before changing it; the arguments are passed by
            // reference, so the next subscriber sees the change.
            seen.push_back(args.Tracked);
            args.Tracked = args.Counter != "coins";
        });
        sampler.Count.AddForEventLifetime([&](CountSamplerEventArgs& args) { seen.push_back(args.Tracked); });
        EXPECT_FALSE(sampler.ShouldTrackCount("coins", {"a"}));
        EXPECT_TRUE(sampler.ShouldTrackCount("gems", {}));
        // With a default of true, "coins" is seen as true, then false, and "gems" as true, then
        // true. Each call starts again from the default, not from the last verdict.
        EXPECT_EQ(seen, (std::vector<bool>{byDefault, false, byDefault, true}));

        sampler.Dispose();
        EXPECT_EQ(sampler.ShouldTrackCount("coins", {}), byDefault) << "a disposed sampler asks nobody";
        EXPECT_EQ(seen.size(), 4U);
    }
}

TEST(AnalyticsHooksTest, RaisesWithTheOperationsArgumentsUntilDisposed)
{
    AnalyticsHooks hooks;
    std::vector<std::string> heard;
    hooks.Crash.AddForEventLifetime([&](const CrashEventArgs& args) { heard.push_back(args.CrashInfo); });
    hooks.Count.AddForEventLifetime([&](const CountEventArgs& args) {
        // at(0) throws on an empty list, so a count raised in this test needs at least one
        // parameter.
        heard.push_back(args.Counter + ":" + std::to_string(args.Value) + ":" + args.Parameters.at(0));
    });
    hooks.MissingCodeFlow.AddForEventLifetime([&](const MissingCodeFlowEventArgs& args) {
        heard.push_back(args.CodeFlowName + (args.State == CodeFlowState::Missing ? " missing" : " ?"));
    });
    hooks.RaiseCrash("None");
    hooks.RaiseCountPerformed("coins", 3, {"shop"});
    hooks.RaiseMissingCodeFlow(GamePhase::InDialog, "", "login", "");
    hooks.RaiseAppStarted(); // nobody listens
    EXPECT_EQ(heard, (std::vector<std::string>{"None", "coins:3:shop", "login missing"}));

    hooks.Dispose();
    // Disposing silences the raising side only: the listener is still registered, yet "late" never
    // reaches it.
    hooks.RaiseCrash("late");
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_TRUE(hooks.Crash.HasListeners()) << "subscribers stay registered";
}

} // namespace
