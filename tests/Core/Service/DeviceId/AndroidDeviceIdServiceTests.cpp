/*
 * Checks where the device id comes from and how long it lasts. The Android service stores the id
 * of its first fetch in the preferences and prefers that copy afterwards, while the editor service
 * asks the machine again at each fetch; both make up a random id when they are given an empty one.
 * The sources are lambdas over local variables, so a test can change the platform's answer between
 * two fetches. The last test covers the vendor id reply and the text of the request that saves the
 * advertising id.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Service/DeviceId/AndroidDeviceIdService.h"
#include "Core/Service/DeviceId/EditorDeviceIdService.h"
#include "Core/Service/DeviceId/IOSVendorProxyHelper.h"
#include "Core/Service/DeviceId/IdfaDummyAuthorizationService.h"
#include "Core/Service/DeviceId/IdfaRecords.h"
#include "Core/Service/DeviceId/SaveIdfaRequest.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using Quadrel::Core::Testing::MemoryPrefs;
using Runtime::New;

namespace {

// Reads the preferences directly, past the service, to show what would survive a restart; a key
// that was never written reads as empty text.
std::string Stored(const MemoryPrefs& prefs)
{
    return prefs.GetString(Constants::PrefKeyCachedDeviceId, "").value_or("");
}

TEST(AndroidDeviceIdServiceTest, KeepsThePlatformIdOfTheFirstRun)
{
    const auto prefs = New<MemoryPrefs>();
    std::string platformId = "a1b2c3d4e5f60718";
    // The lambda captures by reference, so the later change of platformId is what the second fetch
    // would see if it asked the platform again.
    const auto service = New<AndroidDeviceIdService>(prefs, [&] { return platformId; });
    int completed = 0;
    service->OnFetchCompleted.AddForEventLifetime([&] { ++completed; });
    EXPECT_FALSE(service->DeviceId());
    service->FetchDeviceId();
    EXPECT_EQ(service->DeviceId(), "a1b2c3d4e5f60718");
    platformId = "ffffffffffffffff";
    service->FetchDeviceId();
    EXPECT_EQ(service->DeviceId(), "a1b2c3d4e5f60718");
    EXPECT_EQ(Stored(*prefs), "a1b2c3d4e5f60718");
    // A fetch answered from the stored id still raises the completion event, so listeners need no
    // special case for it.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(service->UniqueDeviceId());
}

TEST(AndroidDeviceIdServiceTest, MakesAndKeepsARandomIdWhenThePlatformHasNone)
{
    // Each service gets its own preferences; with shared ones the second would find the first
    // one's id and the two could not differ.
    const auto first = New<MemoryPrefs>();
    const auto second = New<MemoryPrefs>();
    const auto one = New<AndroidDeviceIdService>(first, [] { return std::string(); });
    const auto other = New<AndroidDeviceIdService>(second, [] { return std::string(); });
    one->FetchDeviceId();
    other->FetchDeviceId();
    EXPECT_THAT(*one->DeviceId(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_NE(one->DeviceId(), other->DeviceId());
    EXPECT_EQ(Stored(*first), *one->DeviceId());
    const std::string kept = *one->DeviceId();
    // The generated id must be read back and not made anew, or the device would look like another
    // one after each fetch.
    one->FetchDeviceId();
    EXPECT_EQ(one->DeviceId(), kept);
}

TEST(EditorDeviceIdServiceTest, TakesTheMachinesIdentifierAtEachFetchAndKeepsNothing)
{
    std::string machine = "machine-1";
    const auto service = New<EditorDeviceIdService>([&] { return machine; });
    int completed = 0;
    service->OnFetchCompleted.AddForEventLifetime([&] { ++completed; });
    service->FetchDeviceId();
    EXPECT_EQ(service->DeviceId(), "machine-1");
    // Unlike the Android service, this one follows the change, as it stores nothing.
    machine = "machine-2";
    service->FetchDeviceId();
    EXPECT_EQ(service->DeviceId(), "machine-2");
    EXPECT_FALSE(service->UniqueDeviceId());
    EXPECT_FALSE(service->CrossDeviceId());

    // Without an identifier the run keeps one random id rather than the empty one.
    machine.clear();
    const auto anonymous = New<EditorDeviceIdService>([&] { return machine; });
    anonymous->FetchDeviceId();
    EXPECT_THAT(*anonymous->DeviceId(), testing::MatchesRegex("[0-9a-f]{16}"));
    const std::string kept = *anonymous->DeviceId();
    anonymous->FetchDeviceId();
    EXPECT_EQ(anonymous->DeviceId(), kept);
    // The counter listens only to the first service, so the two fetches of the anonymous one leave
    // it at 2.
    EXPECT_EQ(completed, 2);
}

} // namespace

namespace {

TEST(IdfaRecordsTest, VendorRepliesAndAdvertisingIdCalls)
{
    std::optional<std::string> id;
    // The return value tells whether the text was readable JSON, and id tells whether it held a
    // vendor id. Empty and broken text give false, while an object without vendorId gives true and
    // leaves id unset.
    EXPECT_FALSE(IOSVendorProxyHelper::TryParse("", id));
    EXPECT_TRUE(IOSVendorProxyHelper::TryParse(R"({"date":"x"})", id));
    EXPECT_FALSE(id);
    EXPECT_TRUE(IOSVendorProxyHelper::TryParse(R"({"vendorId":"V-1"})", id));
    EXPECT_EQ(id, "V-1");
    EXPECT_FALSE(IOSVendorProxyHelper::TryParse("{broken", id));
    // The text "-2" is refused as an id although it is not empty.
    EXPECT_FALSE(IOSVendorProxyHelper::IsValid("-2"));
    EXPECT_TRUE(IOSVendorProxyHelper::IsValid("abc"));
    // The hash covers the salt followed directly by the advertising id, here "salt" + "ID"; the
    // vendor id is sent but not hashed. The comparison is on text, so the order of the JSON keys
    // counts as well.
    EXPECT_EQ(SaveIdfaRequest("ID", "V", "salt").ToJsonString(),
              R"({"action":"save_idfa","idfa":"ID","device_id":"V","hash":")" + Util::Md5("saltID") + "\"}");
    EXPECT_TRUE(New<IdfaDummyAuthorizationService>()->CheckAuthorization().Result());
}

} // namespace
