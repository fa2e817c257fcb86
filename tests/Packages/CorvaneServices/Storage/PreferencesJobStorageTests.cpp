#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneServices/Storage/PreferencesJobStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Corvane::Services;
using Corvane::Core::BatcherSettings;
using Corvane::Core::InMemoryPreferences;
using Runtime::New;
using testing::ElementsAre;

namespace {

class TextSerializer final : public IJobSerializer<std::string>
{
public:
    std::string Serialize(const std::string& job) override { return job + ",v"; }
    std::string Deserialize(std::string_view data, std::string_view) override { return std::string(data); }
};

struct Fixture
{
    std::shared_ptr<InMemoryPreferences> prefs = New<InMemoryPreferences>();
    std::shared_ptr<BatcherSettings> settings;
    std::shared_ptr<PreferencesJobStorage<std::string>> storage;
    std::vector<std::string> loaded;

    explicit Fixture(std::int64_t maxStorage = -1) :
        settings(std::make_shared<BatcherSettings>(100, 1, 10, 1.0f, 3, false, maxStorage)),
        storage(New<PreferencesJobStorage<std::string>>(prefs, settings, "P-", New<TextSerializer>()))
    {
        storage->OnJobLoaded.AddForEventLifetime([this](const JobEventArgs<std::string>& e) {
            loaded.push_back(e.Job);
            storage->Store(e.Job);
        });
    }
};

TEST(PreferencesJobStorageTest, HandsBackEveryBatchAndKeepsTheCopiesStoredAgain)
{
    Fixture fixture;
    fixture.prefs->SetString("P-0", "a,b,v\n\nb,v\n");
    fixture.prefs->SetInt("P-0-cnt", 2);
    fixture.prefs->SetString("P-1", "c,v");
    fixture.prefs->SetInt("P-1-cnt", 1);
    fixture.storage->Init();
    EXPECT_THAT(fixture.loaded, ElementsAre("a,b", "b", "c"));
    EXPECT_EQ(fixture.prefs->GetString("P-0", ""), "a,b,v\nb,v\nc,v");
    EXPECT_EQ(fixture.prefs->GetInt("P-0-cnt", 0), 3);
    EXPECT_FALSE(fixture.prefs->HasKey("P-1"));
}

TEST(PreferencesJobStorageTest, TrimsTheOldestJobsOfTheBatchToItsLimits)
{
    Fixture fixture(10);
    fixture.storage->Init();
    fixture.storage->Store("123456789");
    EXPECT_FALSE(fixture.prefs->HasKey("P-0"));
    fixture.storage->Store("1234567");
    fixture.storage->Store("ab");
    EXPECT_EQ(fixture.prefs->GetString("P-0", ""), "ab,v");

    Fixture counted;
    counted.storage->Init();
    counted.storage->MaxCallsPerBatch = 2;
    for (const char* job : {"x", "y", "z"})
        counted.storage->Store(job);
    EXPECT_EQ(counted.prefs->GetString("P-0", ""), "y,v\nz,v");
    EXPECT_EQ(counted.prefs->GetInt("P-0-cnt", 0), 2);

    EXPECT_EQ(counted.storage->BeginBatch(), 0);
    counted.storage->Store("w");
    EXPECT_EQ(counted.storage->BeginBatch(), 1);
    EXPECT_FALSE(counted.prefs->HasKey("P-0"));
    counted.storage->EndBatch(1);
    EXPECT_FALSE(counted.prefs->HasKey("P-1"));
}

} // namespace
