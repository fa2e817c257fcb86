/*
 * Checks that ApplicationLifecycle passes producer calls on to its listeners and that one throwing
 * listener harms neither the others nor the caller. Each test records calls in a vector and
 * compares the whole sequence, so order and repetition count as well as presence.
 */
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Runtime/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Corvane::Core;
using namespace Runtime;
using testing::ElementsAre;

namespace {

TEST(ApplicationLifecycleTest, AFailingHandlerDoesNotStopTheOthers)
{
    const auto lifecycle = New<ApplicationLifecycle>();
    lifecycle->Update(0.016f);

    std::vector<std::string> calls;
    lifecycle->Updated().AddForEventLifetime([&](float) { calls.push_back("event"); });
    lifecycle->AddUpdateHandler([&](float) { calls.push_back("A"); });
    // B throws between A and C, so C's entry shows that the round goes on after a failure. The
    // second Update shows that the failure removes no handler.
    lifecycle->AddUpdateHandler([](float) { throw std::runtime_error("B"); });
    const auto c =
        lifecycle->AddUpdateHandler([&](float seconds) { calls.push_back("C " + Runtime::ToText(seconds)); });
    EXPECT_NO_THROW(lifecycle->Update(0.5f));
    EXPECT_NO_THROW(lifecycle->Update(0.25f));
    EXPECT_THAT(calls, ElementsAre("event", "A", "C 0.5", "event", "A", "C 0.25"));

    calls.clear();
    lifecycle->RemoveUpdateHandler(c);
    // Removing an id that was not handed out here is ignored and leaves the event and A in place.
    lifecycle->RemoveUpdateHandler(IApplicationLifecycleConsumer::HandlerId{999});
    lifecycle->Update(1);
    EXPECT_THAT(calls, ElementsAre("event", "A"));
}

TEST(ApplicationLifecycleTest, EveryProducerCallRaisesItsEvent)
{
    const auto lifecycle = New<ApplicationLifecycle>();
    IApplicationLifecycleConsumer& consumer = *lifecycle;
    std::vector<std::string> heard;
    consumer.Started().AddForEventLifetime([&] { heard.push_back("start"); });
    consumer.Paused().AddForEventLifetime([](bool) { throw std::runtime_error("first listener"); });
    consumer.Paused().AddForEventLifetime([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    consumer.Stopped().AddForEventLifetime([&] { heard.push_back("stop"); });
    lifecycle->Start();
    lifecycle->Pause(true);
    // Pausing twice is reported twice: repeated states are passed on, not merged.
    lifecycle->Pause(true);
    lifecycle->Pause(false);
    lifecycle->Stop();
    EXPECT_THAT(heard, ElementsAre("start", "pause", "pause", "resume", "stop"));
}

} // namespace
