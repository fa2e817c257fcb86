/*
 * Shows how ReactiveProperty tells its listeners about a change, then pins a few values of
 * TaskResult and Constants. SetValue calls the listeners first and stores the new value last; the
 * results for nested sets, throwing listeners and reads from inside a listener follow from that
 * order.
 */
#include "Core/Utils/Constants.h"
#include "Core/Utils/ReactiveProperty.h"
#include "Core/Utils/TaskResult.h"
#include "Runtime/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

enum class TableState { Idle, Playing, Ended };

TEST(ReactivePropertyTest, NotifiesChangesBeforeStoringThem)
{
    ReactiveProperty<TableState> state;
    std::vector<std::string> heard;
    Runtime::Subscriptions scope;
    state.Subscribe(scope, [&](TableState next) {
        heard.push_back(std::to_string(int(state.Value())) + "->" + std::to_string(int(next)));
    });
    // Idle is already the value, so nothing is heard.
    state.SetValue(TableState::Idle);
    state.SetValue(TableState::Playing);
    state.SetWithoutNotify(TableState::Ended);
    EXPECT_THAT(heard, ElementsAre("0->1"));
    EXPECT_EQ(state.Value(), TableState::Ended);
}

TEST(ReactivePropertyTest, ANestedSetIsOverwrittenByTheOuterOne)
{
    ReactiveProperty<TableState> state;
    std::vector<TableState> first, second;
    Runtime::Subscriptions scope;
    state.Subscribe(scope, [&](TableState next) {
        first.push_back(next);
        // The stored value is still Idle here, so the nested set is a change too: both listeners
        // hear Ended and Ended is stored. Then the outer call goes on, tells the second listener
        // Playing and stores Playing over it.
        if (next == TableState::Playing)
            state.SetValue(TableState::Ended);
    });
    state.Subscribe(scope, [&](TableState next) { second.push_back(next); });
    state.SetValue(TableState::Playing);
    EXPECT_THAT(first, ElementsAre(TableState::Playing, TableState::Ended));
    EXPECT_THAT(second, ElementsAre(TableState::Ended, TableState::Playing));
    EXPECT_EQ(state.Value(), TableState::Playing);
}

TEST(ReactivePropertyTest, AThrowingListenerLeavesTheOldValue)
{
    ReactiveProperty<int> count(1);
    Runtime::Subscriptions scope;
    count.Subscribe(scope, [](int) { throw Runtime::InvalidOperationException("no"); });
    EXPECT_THROW(count.SetValue(2), Runtime::InvalidOperationException);
    // The exception left SetValue before the store.
    EXPECT_EQ(count.Value(), 1);
}

TEST(ReactivePropertyTest, AScopedSubscriptionHearsTheCurrentValueAndEndsWithItsScope)
{
    struct Listener : Runtime::Object
    {
        void Changed(const TableState& value) { Values.push_back(value); }
        std::vector<TableState> Values;
    } listener;
    ReactiveProperty<TableState> state(TableState::Playing);
    std::vector<TableState> heard;
    Runtime::Subscriptions scope;
    // The last argument delivers the current value at once, which is why this listener also has
    // Playing while the lambda below hears only Ended.
    state.Subscribe(scope, &listener, &Listener::Changed, true);
    state.Subscribe(scope, [&](TableState value) { heard.push_back(value); });
    state.SetValue(TableState::Ended);
    scope.Clear();
    state.SetValue(TableState::Idle);
    EXPECT_THAT(listener.Values, ElementsAre(TableState::Playing, TableState::Ended));
    EXPECT_THAT(heard, ElementsAre(TableState::Ended));
    EXPECT_FALSE(state.OnChanged.HasListeners());
}

TEST(TaskResultTest, AFailureCarriesTheErrorAndTheDefaultValue)
{
    TaskResult<int> result;
    result.Error = std::make_shared<Error>(ErrorType::RestError);
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_EQ(result.SuccessValue, 0);
}

TEST(ConstantsTest, TemplatesAndLanguages)
{
    EXPECT_THAT(Constants::Settings::Languages, ElementsAre("tr", "en"));
    // The number is put in front, which gives each number its own key.
    EXPECT_EQ(Runtime::Format(Constants::AgeGate::AgeGateCooldownPrefsKey, 42), "42_AgeGateCooldownPrefsKey");
    // The number itself is pinned, so reordering or inserting enumerators must not shift it.
    EXPECT_EQ(static_cast<int>(Constants::GameEndStatus::NoDoublePairInHand), 41);
}

} // namespace
