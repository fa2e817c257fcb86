/*
 * Checks how EventLogger settles on an implementation, how AutoCache behaves when full, and how
 * ReflectionHelper finds classes and static members by name. The logger is observed from outside:
 * the fixture turns tracing on and collects the console lines that DefaultEventLogger writes.
 * Calls made before the implementation is chosen wait, and are played back once
 * SetPublishingSdkEnabled has settled it.
 */
#include "Packages/CorvaneAds/AdsSdkFixture.h"

#include "Packages/CorvaneAds/Context/AdsRuntimeHooks.h"
#include "Packages/CorvaneAds/Logging/EventLogger.h"
#include "Packages/CorvaneAds/Logging/IEventLogger.h"
#include "Packages/CorvaneAds/Logging/ReflectionHelper.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;
using testing::HasSubstr;

class EventLogging : public AdsSdkTest
{
protected:
    EventLogging()
    {
        AdLogger::SetSessionVariables(AdLogger::LogLevel::Trace, Implementation::Native);
        // Keeps the text from "method=" onward, so the comparisons do not depend on what stands
        // before it in the line.
        _console = Console::OnMessage().AddUntilRemoved([this](const ConsoleMessage& message) {
            if (message.Text.find("class=DefaultEventLogger") != std::string::npos)
                _traced.push_back(message.Text.substr(message.Text.find("method=")));
        });
    }

    std::vector<std::string> _traced;
    // Declared after _traced, so it is destroyed before the list that its handler fills.
    Subscription _console;
};

TEST_F(EventLogging, WithoutThePublishingLoggerTheDefaultTakesWhatWaitedForTheChoice)
{
    // The manager installs the logger's session refresh, which the user context and the runner call.
    const auto manager = ZuvaManager::Create();
    // One refresh goes through the installed hook and one straight to the logger. Both must wait,
    // and they appear below as the two RefreshSession lines.
    AdsRuntimeHooks::Current().RefreshEventLoggerSession();
    EventLogger::Instance().RefreshSession();
    EXPECT_TRUE(_traced.empty());

    EventLogger& logger = EventLogger::Instance();
    // Set before the choice, because Start receives the level as its argument.
    logger.LogLevel = EventLogger::ParseLevel("Warning");
    logger.SetPublishingSdkEnabled(true);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Couldn't resolve Corvane.Ads.Publishing.PublishingEventLogger, "
                                                      "fallback to DefaultEventLogger")));
    // The chosen logger is initialized and started before the waiting calls reach it, whatever
    // order they were made in.
    EXPECT_THAT(_traced, ElementsAre("method=Initialize params=[]", "method=Start params=[\"Warning\"]",
                                     "method=RefreshSession params=[]", "method=RefreshSession params=[]"));
    // Reports what is in use, not what was asked for: true was passed, but the fallback leaves it
    // false.
    EXPECT_FALSE(logger.PublishingSdkEnabled());
    EXPECT_TRUE(logger.WaitForEventLoggerImp().IsCompleted());

    // The choice is made once; a later call is refused with a warning, even when it asks for what
    // is already in use.
    logger.SetPublishingSdkEnabled(false);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("EventLogger is already started, cannot enable/disable.")));
    EXPECT_EQ(EventLogger::ParseLevel("Verbose"), IEventLogger::LogLevel::Error);
    EXPECT_EQ(EventLogger::ParseLevel(std::nullopt), IEventLogger::LogLevel::Error);
}

TEST_F(EventLogging, AnUnknownNameIsLookedUpOnceAndACacheKeepsNoMoreThanItsCapacity)
{
    EXPECT_FALSE(ReflectionHelper::TryResolveType("Corvane.Nothing"));
    // The count is taken after the first miss, so it serves as a baseline whatever was looked up
    // earlier. An unchanged count means that the miss itself was remembered.
    const int lookups = ReflectionHelper::RegistryLookups();
    EXPECT_FALSE(ReflectionHelper::TryResolveType("Corvane.Nothing"));
    EXPECT_EQ(ReflectionHelper::RegistryLookups(), lookups);

    int loads = 0;
    AutoCache<std::string, int> cache([&](const std::string&) { return ++loads; }, 2);
    for (const char* key : {"a", "b", "c", "c"})
        cache[key];
    // With room for two, "a" and "b" are kept. "c" finds the cache full and is loaded on both
    // reads without being stored, so four reads cost four loads and no older entry is pushed out.
    EXPECT_EQ(loads, 4);
    EXPECT_THAT(cache.Keys(), ElementsAre("a", "b"));
}

TEST_F(EventLogging, StaticMembersAreFoundOnlyOnAKnownClassAndAPropertyOfAnotherTypeGivesTheDefault)
{
    ReflectionHelper::RegisterStaticMethod("Corvane.Unregistered", "Twice", [](const auto&) { return std::any(2); });
    ReflectionHelper::StaticMethod method;
    EXPECT_FALSE(ReflectionHelper::TryResolveStaticMethod("Corvane.Unregistered", "Twice", method))
        << "a class without a factory is unknown";

    ReflectionHelper::Register("Corvane.Helpers", [] { return std::make_shared<int>(0); });
    ReflectionHelper::RegisterStaticMethod("Corvane.Helpers", "Twice", [](const std::vector<std::any>& arguments) {
        // any_cast needs the exact type, so the caller has to pass an int; 21 comes back as 42.
        return std::any(2 * std::any_cast<int>(arguments.at(0)));
    });
    ReflectionHelper::RegisterStaticProperty("Corvane.Helpers", "Name",
                                             [] { return std::any(std::string("helpers")); });
    // An empty std::any stands for a property that exists but has no value.
    ReflectionHelper::RegisterStaticProperty("Corvane.Helpers", "Nothing", [] { return std::any(); });
    ASSERT_TRUE(ReflectionHelper::TryResolveStaticMethod("Corvane.Helpers", "Twice", method));
    EXPECT_EQ(std::any_cast<int>(method({21})), 42);
    EXPECT_FALSE(ReflectionHelper::TryResolveStaticMethod("Corvane.Helpers", "Thrice", method));

    std::string name = "before";
    EXPECT_TRUE(ReflectionHelper::TryGetProperty("Corvane.Helpers", "Name", name));
    EXPECT_EQ(name, "helpers");
    int number = 7;
    // The property exists but holds a string. The call still returns true and overwrites 7 with
    // the default 0, so the result alone does not tell that a value was read.
    EXPECT_TRUE(ReflectionHelper::TryGetProperty("Corvane.Helpers", "Name", number));
    EXPECT_EQ(number, 0);
    // A property without a value is treated in the same way: true, and the old "helpers" is reset
    // to an empty string.
    EXPECT_TRUE(ReflectionHelper::TryGetProperty("Corvane.Helpers", "Nothing", name));
    EXPECT_EQ(name, "");
    // False is kept for a name that cannot be found, be it the property or the class.
    EXPECT_FALSE(ReflectionHelper::TryGetProperty("Corvane.Helpers", "Missing", name));
    EXPECT_FALSE(ReflectionHelper::TryGetProperty("Corvane.Unregistered", "Name", name));
}

} // namespace
