#include "Packages/CorvaneCore/Caching/AsyncCacheBase.h"
#include "Packages/CorvaneCore/Caching/AutoCache.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

struct Versioned
{
    int Version;
    std::string Text;
    bool operator==(const Versioned&) const = default;
};

/// Answers fetches from a table, or leaves them pending for the test to complete.
class TableCache final : public AsyncCacheBase<std::string, Versioned>
{
public:
    using AsyncCacheBase::AsyncCacheBase;

    std::map<std::string, Versioned> Source;
    std::vector<std::vector<std::string>> Fetched;
    std::optional<TaskCompletionSource<Option<Versioned>>> Pending;

protected:
    Task<Option<Versioned>> Fetch(const std::string& key) override
    {
        Fetched.push_back({key});
        if (Pending)
            return Pending->GetTask();
        const auto found = Source.find(key);
        return Task<Option<Versioned>>::FromResult(found == Source.end() ? Option<Versioned>::None()
                                                                         : Option<Versioned>::Some(found->second));
    }

    Task<Map> Fetch(const std::vector<std::string>& keys) override
    {
        Fetched.push_back(keys);
        Map found;
        for (const std::string& key : keys)
            if (const auto entry = Source.find(key); entry != Source.end())
                found.emplace(key, entry->second);
        return Task<Map>::FromResult(std::move(found));
    }

    bool IsNewer(const Versioned& cached, const Versioned& other) override { return other.Version > cached.Version; }
};

TEST(AsyncCacheBase, EvictsTheLeastRecentlyUsedKey)
{
    const auto cache = New<TableCache>(2);
    cache->Update("a", {1, "a"});
    cache->Update("b", {1, "b"});
    EXPECT_TRUE(cache->Get("a").Result().IsSet());
    cache->Update("c", {1, "c"});
    EXPECT_TRUE(cache->GetDirect("a").IsSet());
    EXPECT_TRUE(cache->GetDirect("b").IsEmpty());
    EXPECT_TRUE(cache->GetDirect("c").IsSet());
    EXPECT_TRUE(cache->Fetched.empty());
}

TEST(AsyncCacheBase, KeepsTheNewerValueAndTouchesTheKeyEitherWay)
{
    const auto cache = New<TableCache>(2);
    cache->Update("a", {2, "new"});
    cache->Update("b", {1, "b"});
    EXPECT_FALSE(cache->Update("a", {1, "old"}));
    cache->Update("c", {1, "c"});
    EXPECT_EQ(cache->GetDirect("a").Value().Text, "new");
    EXPECT_TRUE(cache->GetDirect("b").IsEmpty());
}

TEST(AsyncCacheBase, MergesAFetchWithWhatWasStoredMeanwhile)
{
    const auto cache = New<TableCache>();
    cache->Pending.emplace();
    const Task<Option<Versioned>> read = cache->Get("a");
    cache->Update("a", {5, "updated"});
    cache->Pending->SetResult(Option<Versioned>::Some({3, "fetched"}));
    EXPECT_EQ(read.Result().Value().Text, "updated");
}

TEST(AsyncCacheBase, FetchesAgainAfterTheSourceHadNothing)
{
    const auto cache = New<TableCache>();
    EXPECT_TRUE(cache->Get("a").Result().IsEmpty());
    cache->Source["a"] = {1, "a"};
    EXPECT_EQ(cache->Get("a").Result().Value().Text, "a");
    EXPECT_EQ(cache->Fetched.size(), 2u);
    EXPECT_EQ(cache->Count(), 1);
}

TEST(AsyncCacheBase, PassesAFailedFetchOn)
{
    const auto cache = New<TableCache>();
    cache->Pending.emplace();
    const Task<Option<Versioned>> read = cache->Get("a");
    cache->Pending->SetException(std::runtime_error("source down"));
    EXPECT_TRUE(read.IsFaulted());
    EXPECT_EQ(cache->Count(), 0);
}

TEST(AsyncCacheBase, FetchesOnlyTheMissingKeysOfABulkRead)
{
    const auto cache = New<TableCache>();
    cache->Update("a", {1, "a"});
    cache->Source["b"] = {1, "b"};
    const auto found = cache->Get(std::vector<std::string>{"a", "b", "c"}).Result();
    EXPECT_EQ(cache->Fetched, (std::vector<std::vector<std::string>>{{"b", "c"}}));
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(found.at("b").Text, "b");
}

TEST(AsyncCacheBase, MakesRoomForABulkStoreFirst)
{
    const auto cache = New<TableCache>(4);
    for (const char* key : {"a", "b", "c", "d"})
        cache->Update(key, {1, key});
    const auto stored = cache->Update({{"d", {2, "d2"}}, {"e", {1, "e"}}, {"f", {1, "f"}}});
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(cache->Count(), 3);
    EXPECT_TRUE(cache->GetDirect("a").IsEmpty());
    EXPECT_TRUE(cache->GetDirect("d").IsSet());

    cache->Update({{"1", {1, ""}}, {"2", {1, ""}}, {"3", {1, ""}}, {"4", {1, ""}}, {"5", {1, ""}}});
    EXPECT_EQ(cache->Count(), 5);
    EXPECT_TRUE(cache->Update({}).empty());
}

TEST(AutoCache, KeepsNoMoreThanItsCapacity)
{
    int loads = 0;
    AutoCache<int, int> cache(
        [&](const int& key) {
            ++loads;
            return key * 10;
        },
        2);
    EXPECT_EQ(cache[1], 10);
    EXPECT_EQ(cache[2], 20);
    EXPECT_EQ(cache[3], 30);
    EXPECT_EQ(cache[3], 30);
    EXPECT_EQ(cache[1], 10);
    EXPECT_EQ(loads, 4);
    cache.Flush();
    EXPECT_EQ(cache[3], 30);
    EXPECT_EQ(cache.Keys(), (std::vector<int>{3}));
}

TEST(AutoCache, LosesTheSlotOfAFailedLoadUntilFlushed)
{
    AutoCache<int, int> cache(
        [](const int& key) {
            if (key == 0)
                throw std::runtime_error("no zero");
            return key;
        },
        2);
    EXPECT_THROW(cache[0], std::runtime_error);
    EXPECT_EQ(cache[1], 1);
    EXPECT_EQ(cache[2], 2);
    EXPECT_EQ(cache.Keys().size(), 1u);
    cache.Flush();
    cache[2];
    EXPECT_EQ(cache.Keys().size(), 1u);
}

} // namespace
