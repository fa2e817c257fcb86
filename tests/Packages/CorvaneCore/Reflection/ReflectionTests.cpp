/*
 * Checks helpers that stand in for runtime reflection: listing the members and flags of an enum,
 * raising events, reporting property changes, and finding types by name. The enum helpers work
 * from the list given to QUADREL_ENUM, and ReflectionHelper from descriptions passed to Register,
 * so a type has to be registered before it can be resolved, read or called.
 */
#include "Packages/CorvaneCore/Logging/Logger.h"
#include "Packages/CorvaneCore/Reflection/EnumUtils.h"
#include "Packages/CorvaneCore/Reflection/EventsUtil.h"
#include "Packages/CorvaneCore/Reflection/PropertyUpdatedNotifier.h"
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"

#include <gtest/gtest.h>

using namespace Corvane::Core;
using namespace Runtime;

namespace Sample {

enum class Access { None = 0, A = 1, B = 2, AB = 3, C = 4 };
// Listed out of order on purpose: the tests below expect members by ascending value, so the order
// here must not matter.
QUADREL_ENUM(Access, C, AB, None, B, A)

class Device : public virtual Runtime::Object
{
public:
    explicit Device(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

} // namespace Sample

namespace {

using Sample::Access;

TEST(EnumUtils, ListsSingleBitMembersAndTheFlagsOfAValue)
{
    // The argument does not narrow the result: C is 4, yet A and B are listed too. AB is left out
    // because 3 has two bits set, while None stays in.
    EXPECT_EQ(EnumUtils::GetFlagsIndividual(Access::C), (std::vector{Access::None, Access::A, Access::B, Access::C}));
    // 5 is 4 + 1, a combination with no member of its own, so it must be split into A and C.
    const auto aOrC = static_cast<Access>(5);
    EXPECT_EQ(EnumUtils::GetFlags(aOrC, false, false), (std::vector{Access::A, Access::C}));
    // With both switches on, the zero member and the combined member are listed as well. C is
    // missing because 4 shares no bit with 3.
    EXPECT_EQ(EnumUtils::GetFlags(Access::AB, true, true),
              (std::vector{Access::None, Access::A, Access::B, Access::AB}));
}

TEST(EventsUtil, CallsEveryListenerWhateverOneThrows)
{
    const auto logger = std::make_shared<VLogger::Logger>("test");
    Event<int> event;
    std::vector<int> heard;
    event.AddForEventLifetime([&](int value) { heard.push_back(value); });
    // Sits between the other two so that the third listener shows that the call goes on after an
    // exception.
    event.AddForEventLifetime([](int) { throw std::runtime_error("listener"); });
    event.AddForEventLifetime([&](int value) { heard.push_back(value * 10); });
    EventsUtil::SafeInvoke(event, logger, 2);
    EXPECT_EQ(heard, (std::vector{2, 20}));

    // Without a logger no listener is called at all: even the first one, ahead of the throwing
    // one, records nothing.
    EventsUtil::SafeInvoke(event, nullptr, 3);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(PropertyUpdatedNotifier, RaisesOnlyForChanges)
{
    enum class Field { Name };
    PropertyUpdatedNotifier<Field> notifier;
    int raised = 0;
    notifier.PropertyUpdated.AddForEventLifetime([&](const PropertyUpdatedEventArgs<Field>& args) {
        // Compares addresses, so the sender must be the notifier itself and not a copy.
        EXPECT_EQ(&args.Sender, &notifier);
        ++raised;
    });
    std::string name = "a";
    EXPECT_FALSE(notifier.TryNotifyPropertyUpdated(name, std::string("a"), Field::Name));
    // The property is passed by reference: on a change the notifier assigns the new value itself
    // and raises the event, while an equal value leaves both alone.
    EXPECT_TRUE(notifier.TryNotifyPropertyUpdated(name, std::string("b"), Field::Name));
    EXPECT_EQ(name, "b");
    EXPECT_EQ(raised, 1);
}

TEST(ReflectionHelper, FindsRegisteredTypesByName)
{
    EXPECT_EQ(ReflectionHelper::TryResolveType("Sample.Missing"), nullptr);
    ReflectionHelper::Register({
        .FullName = "Sample.Device",
        .Create = [](const ReflectedType::Arguments& args) -> std::shared_ptr<Runtime::Object> {
            // The any_cast needs the exact type, so callers must pass a std::string and not a
            // literal. With no arguments, at(0) throws.
            return Runtime::New<Sample::Device>(std::any_cast<std::string>(args.at(0)));
        },
        .StaticProperties = {{"Count", [] { return std::any(3); }}, {"Nothing", [] { return std::any(); }}},
        .StaticMethods = {{"Twice",
                           [](const ReflectedType::Arguments& args) {
                               return std::any(2 * std::any_cast<int>(args.at(0)));
                           }}},
    });
    ASSERT_NE(ReflectionHelper::TryResolveType("Sample.Device"), nullptr);

    std::shared_ptr<Sample::Device> device;
    EXPECT_TRUE(ReflectionHelper::TryResolve("Sample.Device", device, {std::string("tablet")}));
    EXPECT_EQ(device->Name, "tablet");
    // The exception from at(0) does not get out: a failing creation is reported as false.
    EXPECT_FALSE(ReflectionHelper::TryResolve("Sample.Device", device, {}));

    std::optional<int> count;
    EXPECT_TRUE(ReflectionHelper::TryGetProperty("Sample.Device", "Count", count));
    EXPECT_EQ(count, 3);
    std::optional<std::string> wrongType;
    // True means that the property was found, not that its type fits: an int read as text gives
    // the default value, an empty string.
    EXPECT_TRUE(ReflectionHelper::TryGetProperty("Sample.Device", "Count", wrongType));
    EXPECT_EQ(wrongType, "");
    // A property holding nothing also counts as found and clears the 3 left from the earlier read.
    EXPECT_TRUE(ReflectionHelper::TryGetProperty("Sample.Device", "Nothing", count));
    EXPECT_FALSE(count);
    EXPECT_FALSE(ReflectionHelper::TryGetProperty("Sample.Device", "Missing", count));

    const StaticMethod* twice = ReflectionHelper::TryResolveStaticMethod("Sample.Device", "Twice");
    ASSERT_NE(twice, nullptr);
    // Arguments and result travel as std::any, so the caller has to know the types: int in, int
    // out.
    EXPECT_EQ(std::any_cast<int>((*twice)({21})), 42);
    EXPECT_EQ(ReflectionHelper::TryResolveStaticMethod("Sample.Device", "Thrice"), nullptr);
}

} // namespace
