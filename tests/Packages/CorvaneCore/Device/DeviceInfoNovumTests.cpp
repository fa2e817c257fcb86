#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Packages/CorvaneCore/Device/DeviceInfoNovumAndroid.h"
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"
#include "Platform/Host/Settings.h"
#include "Platform/Java/JavaBridge.h"
#include "Support/PlatformTest.h"
#include "sandbox/Plugins/DevicePlugins.h"

using namespace Corvane::Core;

namespace {

class DeviceInfoNovumTest : public PlatformTest
{
protected:
    /// The stand-in of the Java side, answering from the profile as it stands when this is called.
    void DefinePlugins()
    {
        Sandbox::DefineDevicePlugins(Platform::Get<Platform::JavaBridge>(), Platform::Get<Platform::DeviceProfile>(),
                                     DataFolder() / "files");
    }

    static void Profile(std::string key, Platform::Settings::Value value)
    {
        Platform::Get<Platform::DeviceProfile>().Set(std::move(key), std::move(value));
    }

    std::shared_ptr<DeviceInfoNovumAndroid> _device = New<DeviceInfoNovumAndroid>();
};

TEST_F(DeviceInfoNovumTest, AnswersFromTheDeviceProfileThroughTheJavaBridge)
{
    DefinePlugins();
    EXPECT_EQ(_device->OperatingSystem(), "Android OS 13");
    EXPECT_EQ(_device->OperatingSystemVersion(), Version::TryParse("13.0"));
    EXPECT_EQ(_device->ClientId(), ClientId::AndroidPhone);
    EXPECT_EQ(_device->Platform(), DevicePlatform::Android);
    EXPECT_EQ(_device->MainDisplaySize(), (Size{1334, 750}));
    EXPECT_EQ(_device->ThermalState(), ThermalState::AndroidNone);
    EXPECT_EQ(_device->GraphicsApiName(), "open_gl");
    EXPECT_EQ(_device->GraphicsApiVersion(), "3.2");
    EXPECT_EQ(_device->GraphicsApiFeatureLevel(), "core");
    ASSERT_EQ(_device->DeviceStorageInfos().size(), 1u);
    EXPECT_EQ(_device->DeviceStorageInfos()[0].TotalSizeInBytes, "64000000000");
    EXPECT_EQ(_device->UserAgent(), "Quadrel/" + App().Version + " @Other; U; Android OS 13; Desktop_");
    EXPECT_EQ(_device->DeviceControllerInfos().front().DeviceControllerType, DeviceControllerType::Mouse);
    EXPECT_EQ(_device->PersistentDataPath(), DataFolder().string());
}

TEST_F(DeviceInfoNovumTest, WaitsForTheAdvertisingIdentifier)
{
    DefinePlugins();
    EXPECT_EQ(_device->GoogleAdvertisingId(), "Unknown");
    EXPECT_EQ(_device->IsAdTrackingEnabled(), TriState::False);
    _device->Initialize();
    EXPECT_EQ(_device->GoogleAdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(_device->IsAdTrackingEnabled(), TriState::True);
    EXPECT_FALSE(_device->GoogleAppSetId().empty());
    EXPECT_NE(_device->GoogleAppSetId(), "Unknown");
}

TEST_F(DeviceInfoNovumTest, TellsAmazonDevicesApart)
{
    Profile("Manufacturer", std::string("AMAZON"));
    Profile("AmazonAdvertisingId", std::string("amzn-1"));
    DefinePlugins();
    EXPECT_EQ(_device->Platform(), DevicePlatform::Amazon);
    EXPECT_EQ(_device->ClientId(), ClientId::Kindle);
    EXPECT_EQ(_device->GoogleAdvertisingId(), "Unknown");
    EXPECT_EQ(_device->AmazonAdvertisingId(), "amzn-1");
    EXPECT_EQ(_device->GoogleAppSetId(), "Unknown");
}

TEST_F(DeviceInfoNovumTest, KeepsOneDeviceIdentifier)
{
    const std::string first = _device->DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(New<DeviceInfoNovumAndroid>()->DeviceUniqueIdentifier(), first);
}

TEST_F(DeviceInfoNovumTest, IsWhatTheBuilderFindsOnceRegistered)
{
    DefinePlugins();
    DeviceInfoNovumAndroid::Register();
    const auto built = DeviceInfoBuilder().Build();
    ReflectionHelper::Unregister(DeviceInfoBuilder::PlatformDeviceInfoName);
    EXPECT_EQ(built->Manufacturer(), "Generic");
}

TEST(DeviceInfoNovumAndroid, ParsesTheTextsOfTheJavaSide)
{
    EXPECT_EQ(DeviceInfoNovumAndroid::ParseOperatingSystemVersion("Android OS 7,1"), Version::TryParse("7.1"));
    EXPECT_EQ(DeviceInfoNovumAndroid::ParseOperatingSystemVersion("iOS 17"), std::nullopt);
    EXPECT_EQ(DeviceInfoNovumAndroid::ParseDisplaySize("1080:2400"), (Size{1080, 2400}));
    for (const char* bad : {"1080", "1:2:3", "a:2"})
        EXPECT_EQ(DeviceInfoNovumAndroid::ParseDisplaySize(bad), Size{}) << bad;
    EXPECT_EQ(DeviceInfoNovumAndroid::ParseNotchFrame("1:2:3:4"), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(DeviceInfoNovumAndroid::ParseNotchFrame("1:2:3"), Rect{});
    EXPECT_EQ(DeviceInfoNovumAndroid::ToThermalState(9), ThermalState::Other);
    EXPECT_EQ(DeviceInfoNovumAndroid::ToThermalState(0), ThermalState::Unknown);
    EXPECT_EQ(GraphicsVersionPart("Vulkan 1.3.0 [Mali]"), "1.3.0");
    EXPECT_EQ(GraphicsFeatureLevel("OpenGL ES 3.2"), "Unknown");
}

} // namespace
