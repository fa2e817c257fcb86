/*
 * Checks the rules that the game lays over raw device facts, such as language, tablet size and the
 * id used for reporting. A fake phone supplies fixed facts, a test changes its public fields, and
 * Over wraps it in the class under test. Device type texts and the build record are checked beside
 * them.
 */
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;

namespace {

/// A phone with the facts that the game's rules read.
class FakePhone final : public Corvane::Core::DeviceInfoDefault
{
public:
    std::string LocaleCode() const override { return Locale; }
    std::string ConnectionType() const override { return "WIFI"; }
    std::string CarrierName() const override { return "Turkcell"; }
    std::string AndroidId() const override { return Android; }
    std::string GoogleAdvertisingId() const override { return Advertising; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 2400; }
    double ScreenDpi() const override { return Dpi; }

    std::string Locale = "tr_TR";
    std::string Android = "a1";
    std::string Advertising = "g1";
    double Dpi = 400;
};

class TarvoDeviceInfoTest : public PlatformTest
{
protected:
    // The wrapper shares the phone with the fixture. Tests wrap it anew after changing a field, so
    // no check depends on whether an earlier wrapper sees the change.
    TarvoDeviceInfo Over(std::shared_ptr<FakePhone> phone) { return TarvoDeviceInfo(std::move(phone)); }

    std::shared_ptr<FakePhone> _phone = New<FakePhone>();
};

TEST_F(TarvoDeviceInfoTest, LanguageIsTurkishOrEnglish)
{
    // Both separators are accepted and TR-tr counts as Turkish, yet a bare TR gives English while
    // a bare tr gives Turkish.
    for (const auto& [locale, language] : std::vector<std::pair<std::string, std::string>>{
             {"tr_TR", "tr"}, {"TR-tr", "tr"}, {"tr", "tr"}, {"de_DE", "en"}, {"", "tr"}, {"TR", "en"}})
        EXPECT_EQ(TarvoDeviceInfo::LanguageOf(locale), language) << locale;
    _phone->Locale = "de_DE";
    EXPECT_EQ(Over(_phone).LocaleCode(), "en");
}

TEST_F(TarvoDeviceInfoTest, GameRulesOverTheKitsFacts)
{
    const auto device = Over(_phone);
    EXPECT_EQ(device.ConnectionType(), "NETWORK(WIFI),CARRIER(Turkcell)");
    EXPECT_EQ(device.DeviceUniqueIdentifier(), "a1");
    EXPECT_EQ(device.GetDeviceIdForTaxonomy(), "gaid:g1");
    // The diagonal is the root of 1080² + 2400², about 2631.8 pixels, and 2631.8 / 400 gives 6.58
    // inches.
    EXPECT_NEAR(device.DeviceDiagonalSizeInInches(), 6.58, 0.01);
    EXPECT_TRUE(device.IsTablet());
    EXPECT_EQ(device.DeviceType(), DeviceType::Android);

    // At 420 dots per inch the same pixels measure about 6.27 inches, which falls below the tablet
    // limit.
    _phone->Dpi = 420;
    // The word Unknown counts as a missing id. The advertising id is preferred, then the Android
    // id, and with both missing a fixed text is returned. The prefix tells which id was used.
    _phone->Advertising = "Unknown";
    const auto smaller = Over(_phone);
    EXPECT_FALSE(smaller.IsTablet());
    EXPECT_EQ(smaller.GetDeviceIdForTaxonomy(), "aid:a1");
    _phone->Android = "Unknown";
    EXPECT_EQ(Over(_phone).GetDeviceIdForTaxonomy(), "unkown");
}

TEST_F(TarvoDeviceInfoTest, DeviceTypeTexts)
{
    EXPECT_EQ(DeviceTypeExtensions::StrValue(DeviceType::Android), "android");
    EXPECT_EQ(DeviceTypeExtensions::StrValue(DeviceType::Kindle), "");
    EXPECT_EQ(DeviceTypeExtensions::StrValue(ClientDeviceType::WebGL), "webgl");
    EXPECT_TRUE(TarvoDeviceInfo::IsIpad("iPad13,4"));
}

TEST_F(TarvoDeviceInfoTest, BuildInfoReadsThePackagedRecord)
{
    EXPECT_EQ(BuildInfo::Version(), BuildInfo::GameVersion().BuildVersion());
    EXPECT_FALSE(BuildInfo::Version().empty());
    EXPECT_GE(BuildInfo::BuildNumber(), 0);
    EXPECT_EQ(BuildInfo::DeviceTypeStr(), "android");
    EXPECT_EQ(BuildInfo::Environment, Environment::Production);
}

} // namespace
