/*
 * Follows device data, stored client items and client settings into the dictionary and the JSON
 * body that are sent to the ad engine. A scripted Java companion class supplies the device as
 * JSON, and preferences in a temporary folder supply the stored items. Bodies are compared as
 * text, so the order of the entries counts as much as their values. Expiry depends on the
 * fixture's clock, which moves only when it is stepped or advanced.
 */
#include "Packages/CorvaneAds/AdsSdkFixture.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Packages/CorvaneAds/Requests/GetConfigRequest.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Support/FakeHttpClient.h"
#include "Support/TemporaryFolder.h"

namespace {

using namespace Corvane::Ads;
using Corvane::Core::Json;
using testing::ElementsAre;

/// The stand-in SDK, the managed engine's companion class answering with a device and preferences in a folder.
class DeviceInfoTest : public AdsSdkTest
{
protected:
    // The base fixture has already provided the Java bridge when this body runs, which is why the
    // result of Find is used without a check. The companion has to be defined before a test first
    // asks for the device information.
    DeviceInfoTest()
    {
        Platform::Provide<Platform::PlayerPreferences>(_preferences);
        Platform::JavaObject& companion =
            Platform::Find<Platform::JavaBridge>()->DefineClass(std::string(UniZuvaNativeInterface::NovumHelperClass));
        companion.DefineMethod("initialize", [this](const Platform::JavaArguments&) {
            _companionCalls.push_back("initialize");
            return Platform::JavaValue();
        });
        companion.DefineMethod("getDeviceInfo", [this](const Platform::JavaArguments&) {
            _companionCalls.push_back("getDeviceInfo");
            // _device is read at the time of the call, so a test can change the answer before the
            // first read.
            return Platform::JavaValue(_device);
        });
        Platform::Scene::Current().MainCamera().SetScreen({1080, 2340});
    }

    // Declared before _preferences, because that member's initialiser already needs the folder's
    // path; members are initialised in the order of their declaration.
    TemporaryFolder _folder;
    std::shared_ptr<Platform::PlayerPreferences> _preferences =
        std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
    std::vector<std::string> _companionCalls;
    std::string _device = R"({"device.limitedAdTracking":"Denied","device.model":"P7","device.androidId":"a-1",)"
                          R"("user.gamelist":["tarvo"],"device.osVersion":14})";
};

TEST_F(DeviceInfoTest, TheDeviceIsReadOnceWithItsCompanionSetUpFirst)
{
    const auto info = DeviceInfo::Instance();
    // The second Instance call returns the same object without asking the companion again. The
    // direct GetDeviceInfo call does ask again, but does not repeat "initialize", which makes
    // three recorded calls in all.
    EXPECT_EQ(DeviceInfo::Instance(), info);
    UniZuvaNativeInterface::GetDeviceInfo();
    EXPECT_THAT(_companionCalls, ElementsAre("initialize", "getDeviceInfo", "getDeviceInfo"));
    EXPECT_TRUE(UniZuvaNativeInterface::CreatedMessageReceiver());

    // The stepped clock keeps the local time three hours ahead of UTC.
    const std::string map = Corvane::Core::Variant(info->ToDictionary()).ToString();
    // Entries the device did not report are sent as null, except the density, which is 0. "Denied"
    // becomes 1, the number 14 becomes the text "14", the resolution comes from the camera, and
    // three hours give an offset of 180 minutes.
    EXPECT_EQ(map, R"({"device.carrier":null,"client.mediator":"applovin","client.type":"MobileNative",)"
                   R"("client.version":"NOT_SET","device.connection":null,"geo.countryCode":null,)"
                   R"("device.layoutSize":null,"device.locale":null,"device.manufacturer":null,)"
                   R"("device.model":"P7","device.os":null,"device.osVersion":"14","device.screenDensity":0,)"
                   R"("device.screenResolution":"1080x2340","client.utcOffset":180,"user.gamelist":["tarvo"],)"
                   R"("clientStorage":{},"device.limitedAdTracking":1,"device.androidId":"a-1",)"
                   R"("device.userAgent":null,"device.connectionSubTypeId":null})");
}

TEST_F(DeviceInfoTest, TrackingStatusAndMediatorAreSentInTheEnginesTerms)
{
    struct Case
    {
        std::optional<std::string> Status;
        std::string Mediator;
        std::string Tracking;
        std::string SentMediator;
    };
    // The status is matched without regard to the case used here: "AUTHORIZED" gives the number 0
    // and "restricted" the number 1. Without a status the text "unknown" is sent, so the entry
    // changes its type. "ChartBoost" is sent as "helium"; the other two names pass unchanged.
    for (const Case& c :
         {Case{"AUTHORIZED", "applovin", "0", "\"applovin\""}, Case{"restricted", "ChartBoost", "1", "\"helium\""},
          Case{std::nullopt, "gam", "\"unknown\"", "\"gam\""}}) {
        // A separate object, not the shared instance, so that one case cannot leave its status or
        // mediator behind for the next.
        DeviceInfo info;
        info.LimitedAdTracking = c.Status;
        info.Mediator = c.Mediator;
        const Corvane::Core::VariantMap map = info.ToDictionary();
        EXPECT_EQ(map.Find("device.limitedAdTracking")->ToString(), c.Tracking);
        EXPECT_EQ(map.Find("client.mediator")->ToString(), c.SentMediator);
    }
}

TEST_F(DeviceInfoTest, StoredItemsExpireExceptTheOptOutAndIncrementsAddUp)
{
    // The clock does not run on by itself, so this same moment can later be compared tick for tick
    // with the expiry that Update writes.
    const auto now = Runtime::DateTime::UtcNow();
    const auto packed = [](Runtime::DateTime at) { return ClientStorage::PackExpiry(at); };
    // One entry for each rule: "old" ran out a second ago and disappears, the opt-out ran out as
    // well but stays, "k" has an hour left, and "fresh" has no expiry and stays.
    Corvane::Core::VariantMap stored{
        {"old", Corvane::Core::VariantMap{{"value", "x"}, {"expiration", packed(now - TimeSpan::FromSeconds(1))}}},
        {"ccpa_is_player_opt_out",
         Corvane::Core::VariantMap{{"value", true}, {"expiration", packed(now - TimeSpan::FromSeconds(1))}}},
        {"k",
         Corvane::Core::VariantMap{{"value", std::int64_t{3}}, {"expiration", packed(now + TimeSpan::FromHours(1))}}},
        {"fresh", Corvane::Core::VariantMap{{"value", "y"}}},
    };
    // Has to be written before the shared storage is first asked for its items, as those are
    // expected to come from this text.
    _preferences->SetString("redezur_adengine_clientstorage", Json::Serialize(stored));
    ClientStorage& storage = ClientStorage::SharedStorage();
    // The items come out sorted by key, whatever their stored order, and carry only the value; the
    // expiry stays internal.
    EXPECT_EQ(Corvane::Core::Variant(storage.GetItems(false)).ToString(),
              R"({"ccpa_is_player_opt_out":{"value":true},"fresh":{"value":"y"},"k":{"value":3}})");

    const auto response = Json::Deserialize(R"({"incrBy":{"k":{"value":2},"n":{"value":7,"expiration":5}},)"
                                            R"("set":{"s":{"value":"v"}}})");
    // "k" grows from 3 to 5. "n" is not stored yet, so its increment of 7 becomes its value, with
    // five seconds to live, and "s" is simply set.
    storage.Update(response.AsDictionary());
    EXPECT_EQ(Corvane::Core::Variant(storage.GetItems(false)).ToString(),
              R"({"ccpa_is_player_opt_out":{"value":true},"fresh":{"value":"y"},"k":{"value":5},"n":{"value":7},)"
              R"("s":{"value":"v"}})");
    const auto written = Json::Deserialize(_preferences->GetString("redezur_adengine_clientstorage"));
    const auto* k = written.AsDictionary()->Find("k")->AsDictionary();
    // The increment for "k" names no expiry, so the entry gets 600 seconds from now in place of
    // the hour it still had.
    EXPECT_EQ(ClientStorage::UnpackExpiry(*k->Find("expiration")->AsInteger()).Ticks(),
              (now + TimeSpan::FromSeconds(600)).Ticks());
    EXPECT_LT(*k->Find("expiration")->AsInteger(), 0) << "the local-time kind in the top bit";

    // Ten seconds exceed the five given to "n". It disappears on reading, without another Update.
    _clock->Advance(TimeSpan::FromSeconds(10));
    EXPECT_FALSE(ClientStorage::SharedStorage().GetItems(false).Contains("n"));
}

TEST_F(DeviceInfoTest, TheInitConfigBodyCarriesThePlayerAndTheCrashDataOnlyWithAPlayerId)
{
    ClientParameters::Instance().ClientId = 42;
    // The HTTP client needs no scripted answers, since the bodies are only serialised and no
    // request is sent.
    const AdEngineEndpoint endpoint{std::make_shared<FakeHttpClient>(), "https://ads.test", false, "42"};
    // A player id of one blank counts as no id: neither the player entry nor the crash data is
    // written.
    const std::string anonymous = GetConfigRequest(endpoint, " ", "token").GetSerializedBody();
    EXPECT_TRUE(anonymous.starts_with(R"({"misc":{"clientId":42},"outputFormat":"json","context":{"device.carrier")"))
        << anonymous;
    EXPECT_EQ(anonymous.find("alternateUserId"), std::string::npos);
    EXPECT_EQ(anonymous.find("zuva_crashData"), std::string::npos);
    const std::string player = GetConfigRequest(endpoint, "p1", "token").GetSerializedBody();
    EXPECT_TRUE(player.ends_with(R"("alternateUserId.playerId":"p1","custom.zuva_crashData.didCrashLastSession":false,)"
                                 R"("custom.zuva_crashData.timeSinceLastCrashMs":0}})"))
        << player;
}

TEST_F(DeviceInfoTest, TheInitConfigBodyWithoutAPlayerOrFromParametersEndsWithTheCrashData)
{
    ClientParameters::Instance().ClientId = 42;
    const AdEngineEndpoint endpoint{std::make_shared<FakeHttpClient>(), "https://ads.test", false, "42"};
    // Ends with the brace that closes the context, so the single brace added in the checks closes
    // the body.
    const std::string crash = R"("custom.zuva_crashData.didCrashLastSession":false,)"
                              R"("custom.zuva_crashData.timeSinceLastCrashMs":0})";
    const std::string current = GetConfigRequest(endpoint).GetSerializedBody();
    EXPECT_TRUE(current.starts_with(R"({"misc":{"clientId":42},"outputFormat":"json","context":{"device.carrier")"))
        << current;
    // Unlike the request with a blank player id, the one built from the endpoint alone does carry
    // the crash data, directly after the last device entry.
    EXPECT_TRUE(current.ends_with(R"("device.connectionSubTypeId":null,)" + crash + "}")) << current;

    AdEngineRequestParameters bare;
    // Switching the default parameters off leaves a context that holds only the crash data, which
    // is therefore added separately from the defaults.
    bare.ShouldAddDefaultParameters = false;
    bare.AuthToken = "token";
    const std::string fromParameters = GetConfigRequest(endpoint, bare).GetSerializedBody();
    EXPECT_EQ(fromParameters, R"({"context":{)" + crash + "}") << "no device entries, client or output format";
}

} // namespace
