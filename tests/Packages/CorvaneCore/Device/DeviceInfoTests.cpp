#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Packages/CorvaneCore/Device/DeviceInfoCacheDecorator.h"
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

/// A platform whose answers the test sets, counting how often it is asked.
class ScriptedDevice final : public DeviceInfoDefault
{
public:
    int ScreenWidth() const override
    {
        ++Asked["ScreenWidth"];
        return Width;
    }
    std::string CarrierName() const override
    {
        ++Asked["CarrierName"];
        if (CarrierThrows)
            throw std::runtime_error("no radio");
        return Carrier;
    }
    std::string GPUName() const override
    {
        ++Asked["GPUName"];
        return "";
    }
    float TemperatureInCelsius() const override { return -1000; }
    Corvane::Core::FormFactor FormFactor() const override { return Corvane::Core::FormFactor::NoValue; }
    double CurrentMemoryMB() const override { throw std::runtime_error("no counters"); }
    Task<int> CPULoadPercentage() const override { return Task<int>::FromException(IoException("busy")); }
    Corvane::Core::GPUArchitecture GPUArchitecture() const override { return Corvane::Core::GPUArchitecture::NoValue; }

    int Width = -5;
    std::string Carrier;
    bool CarrierThrows = false;
    mutable std::map<std::string, int> Asked;
};

TEST(DeviceInfoTest, ScreenSizesAreKeptOnceKnown)
{
    const auto device = New<ScriptedDevice>();
    const auto cached = New<DeviceInfoCacheDecorator>(device, true);
    EXPECT_EQ(device->Asked["ScreenWidth"], 1);
    EXPECT_EQ(cached->ScreenWidth(), 0);
    EXPECT_EQ(device->Asked["ScreenWidth"], 2);
    device->Width = 1080;
    EXPECT_EQ(cached->ScreenWidth(), 1080);
    EXPECT_EQ(cached->ScreenWidth(), 1080);
    EXPECT_EQ(device->Asked["ScreenWidth"], 3);
}

TEST(DeviceInfoTest, TextsFallBackToUnknown)
{
    const auto device = New<ScriptedDevice>();
    const auto cached = New<DeviceInfoCacheDecorator>(device, false);
    EXPECT_EQ(cached->CarrierName(), "Unknown");
    EXPECT_EQ(cached->CarrierName(), "Unknown");
    device->CarrierThrows = true;
    EXPECT_EQ(cached->CarrierName(), "Unknown");
    EXPECT_EQ(device->Asked["CarrierName"], 3);
    device->CarrierThrows = false;
    device->Carrier = "Turkcell";
    EXPECT_EQ(cached->CarrierName(), "Turkcell");
    device->Carrier = "Other";
    EXPECT_EQ(cached->CarrierName(), "Turkcell");

    EXPECT_EQ(cached->GPUName(), "Unknown");
    EXPECT_EQ(cached->GPUName(), "Unknown");
    EXPECT_EQ(device->Asked["GPUName"], 1);
}

TEST(DeviceInfoTest, MissingAndFailedValuesHaveFixedFallbacks)
{
    const auto cached = New<DeviceInfoCacheDecorator>(New<ScriptedDevice>(), false);
    EXPECT_EQ(cached->TemperatureInCelsius(), 0);
    EXPECT_EQ(cached->FormFactor(), FormFactor::Unknown);
    EXPECT_EQ(cached->GPUArchitecture(), GPUArchitecture::Unknown);
    EXPECT_EQ(cached->CurrentMemoryMB(), 0);
    EXPECT_EQ(cached->CPULoadPercentage().Result(), -1);
    EXPECT_EQ(cached->ClientId(), ClientId::AndroidPhone);
    EXPECT_EQ(cached->RemainingMemoryMB(), -1);
}

TEST(DeviceInfoTest, WithoutAPlatformImplementationTheDefaultAnswers)
{
    const auto device = DeviceInfoBuilder().Build();
    ASSERT_NE(std::dynamic_pointer_cast<DeviceInfoDefault>(device), nullptr);
    const std::string id = device->DeviceUniqueIdentifier();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(device->DeviceUniqueIdentifier(), id);
    EXPECT_EQ(device->LocaleCode(), "en-US");
    EXPECT_EQ(device->PersistentDataPath(), "");
    EXPECT_EQ(DeviceInfoBuilder().BuildCaching()->DeviceModel(), "Unknown");
}

} // namespace
