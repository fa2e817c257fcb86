#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCache.h"
#include "Packages/CorvaneServices/Compliance/ComplianceService.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceUtils.h"
#include "Support/TemporaryFolder.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

using namespace Corvane::Services;
using Corvane::Core::TimeUtil;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view PinReply = R"({"status_code":0,"data":{"app_id":5,"player_id":12,"pin":"4711"}})";

class CompliancePinCacheTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    void SetUp() override { SignIn(12); }

    std::string Key() const { return CompliancePinCache::PinKey("app-7", Pid(12)); }

    TemporaryFolder _folder;
    std::shared_ptr<Corvane::Core::InMemoryPreferences> _prefs = New<Corvane::Core::InMemoryPreferences>();
    std::shared_ptr<Platform::ProtectedStore> _store =
        std::make_shared<Platform::ProtectedStore>(_folder.Path() / "install.key");
    std::shared_ptr<CompliancePinCache> _cache =
        New<CompliancePinCache>(_prefs, New<ComplianceService>(_client), _client, _store);
};

TEST_F(CompliancePinCacheTest, FetchesAPinOnceAndKeepsItSealedForSevenDays)
{
    auto first = _cache->Get(std::nullopt);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/compliance/v1/apps/app-7/players/12/pin");
    EXPECT_EQ(_web->Last().Bytes(), "{}");
    _web->Last().Reply(200, std::string(PinReply));
    EXPECT_EQ(first.Result().SuccessValue(), "4711");
    EXPECT_THAT(_prefs->GetString(Key(), ""), Not(HasSubstr("4711")));

    const std::int64_t now = TimeUtil::CurrentTimestamp();
    _prefs->SetLong(Key() + "_timestamp", now - 7 * 24 * 3600 + 1);
    EXPECT_EQ(_cache->Get(std::nullopt).Result().SuccessValue(), "4711");
    EXPECT_EQ(_web->Requests.size(), 1U);

    _prefs->SetLong(Key() + "_timestamp", now - 7 * 24 * 3600);
    auto expired = _cache->Get(std::nullopt);
    EXPECT_EQ(_web->Requests.size(), 2U);
    _web->Last().Reply(200, std::string(PinReply));
    EXPECT_TRUE(expired.Result().IsSuccessful());
}

TEST_F(CompliancePinCacheTest, APinStoredInTheClearIsAMiss)
{
    _prefs->SetString(Key(), "1234");
    _prefs->SetLong(Key() + "_timestamp", TimeUtil::CurrentTimestamp());
    auto pin = _cache->Get(std::nullopt);
    ASSERT_EQ(_web->Requests.size(), 1U);
    _web->Last().Reply(200, std::string(PinReply));
    EXPECT_EQ(pin.Result().SuccessValue(), "4711");
}

TEST_F(CompliancePinCacheTest, ReportsServiceErrorsAndStoresNothing)
{
    auto deleted = _cache->Get(std::nullopt);
    _web->Last().Reply(200, R"({"status_code":3,"error_data":{"code":3,"category":"Compliance.Player.Deleted"}})");
    const ComplianceErrorData& error = deleted.Result().ErrorInfo()->Error();
    EXPECT_EQ(error.Code, 3);
    EXPECT_EQ(error.Category, ComplianceServiceErrorCategory::PlayerDeleted);
    EXPECT_FALSE(_prefs->HasKey(Key()));

    auto noStatus = _cache->Get(std::nullopt);
    _web->Last().Reply(200, R"({"data":{"pin":"1"},"error_data":{"code":8}})");
    EXPECT_EQ(noStatus.Result().ErrorInfo()->Error().Code, 8);

    auto unreadable = _cache->Get(std::nullopt);
    _web->Last().Reply(200, "[]");
    EXPECT_TRUE(unreadable.IsFaulted());

    _client->SetInternalAuth();
    EXPECT_EQ(_cache->Get(std::nullopt).Result().ErrorInfo()->Error().Code, 4998);
    EXPECT_EQ(_web->Requests.size(), 3U);
}

TEST(ComplianceUtilsTest, ThePortalLinkKeepsThePinAndLocaleAsQueryValues)
{
    const std::string portal = ComplianceUtils::PortalUrl();
    EXPECT_EQ(ComplianceUtils::PortalUrlAutoLogin("5", "12", "4711", "request/delete", std::nullopt),
              portal + "/#/app/5/player/12/request/delete?playerPin=4711");
    EXPECT_EQ(ComplianceUtils::PortalUrlAutoLogin("5", "12", "47&x=1#y", "", "en"),
              portal + "/#/app/5/player/12?playerPin=47%26x%3D1%23y&locale=en");
}

} // namespace
