/*
 * Exercises the storage of purchase records, first against real files and then through
 * repositories that share one in-memory store. Most tests build a repository, change it, then
 * build another on the same storage, so what the second one finds must have been saved by the
 * first. The legacy test adds a second source that is merged while the repository is constructed.
 * The last test leaves storage out and checks how one record is read from and written to JSON
 * fields.
 */
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Records/PassthroughDataRepository.h"
#include "tests/Support/TemporaryFolder.h"

#include "Packages/CorvanePayments/Records/FileIOService.h"
#include "Packages/CorvanePayments/Records/PurchaseRequestLegacySerializer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace Corvane::Payments::IAP;

/// Texts in memory, whose saves can be made to fail.
class MemoryStorage final : public IOServiceBase
{
public:
    bool SaveString(const std::string& id, const std::string& text, const std::string& extension) override
    {
        // Empty text is refused just as a forced failure is, so a stored entry is never empty.
        if (FailSaves || id.empty() || text.empty())
            return false;
        Texts[GenerateStorageId(id, extension)] = text;
        return true;
    }
    bool Exists(const std::string& id, const std::string& extension) override
    {
        return Texts.contains(GenerateStorageId(id, extension));
    }
    void Delete(const std::string& id, const std::string& extension) override
    {
        Texts.erase(GenerateStorageId(id, extension));
    }
    // A missing entry comes back as an error rather than as empty text, so a caller can tell a
    // first start from stored data.
    LoadStringResult LoadString(const std::string& id, const std::string& extension) override
    {
        const auto found = Texts.find(GenerateStorageId(id, extension));
        if (found == Texts.end())
            return LoadStringResult::Error({}, "missing");
        return LoadStringResult::Success({found->second});
    }
    std::string GenerateStorageId(const std::string& id, const std::string& extension) const override
    {
        // Without an extension the id is the whole key, with no trailing dot. "screen" with "json"
        // gives "screen.json", while the legacy cache sits under its bare name.
        return extension.empty() ? id : id + "." + extension;
    }

    // Can be switched while repositories are in use. Loading and deleting go on working, so just
    // the saving side breaks.
    bool FailSaves = false;
    std::map<std::string, std::string> Texts;
};

PassthroughData Record(std::string requestId, std::string productId,
                       Runtime::DateTime start = Runtime::DateTime::UtcNow())
{
    // The item takes its id and code from productId before the return statement moves that string
    // away, so these lines have to come first.
    PurchasableItem item(productId);
    item.ProductCode = "code-" + productId;
    return PassthroughData(std::move(requestId), std::move(productId), start, {}, std::move(item));
}

// Two elements with one request id. The first is complete and bound to T1; the second has another
// product, a start time that is no date, and neither an item nor a transaction. A merge that let
// the later element win would therefore show "other" as the product.
constexpr const char* Legacy =
    R"([{"request_id":"r1","product_id":"p1","start_time_8601":"2026-01-01T10:00:00.0000000Z","metadata":{},)"
    R"("purchasable_item":{"product_code":"c1","product_id":"p1"},"transaction_id":"T1"},)"
    R"({"request_id":"r1","product_id":"other","start_time_8601":"x","metadata":{}}])";

TEST(PurchaseRecords, AFileIsReplacedWholeAndAFailedWriteKeepsTheEarlierText)
{
    TemporaryFolder folder;
    FileIOService files(folder.Path().string());
    ASSERT_TRUE(files.SaveString("screen", "{\"a\":1}", "json"));
    EXPECT_EQ(files.LoadString("screen", "json").SuccessValue().Text, "{\"a\":1}");

    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(folder.Path() / "screen.json.tmp");
    // The earlier text must still be readable after this, so the new text may not touch
    // screen.json until it has been written completely.
    EXPECT_FALSE(files.SaveString("screen", "{\"b\":2}", "json"));
    EXPECT_EQ(files.LoadString("screen", "json").SuccessValue().Text, "{\"a\":1}");
    EXPECT_FALSE(files.SaveString("screen", "", "json"));
}

TEST(PurchaseRecords, RecordsAndTheirBindingsSurviveARestart)
{
    const auto storage = std::make_shared<MemoryStorage>();
    {
        // The inner scope ends this repository before the next is built, so the reload can draw on
        // nothing but the storage.
        PassthroughDataRepository repository(storage, "passthrough_data_repository");
        EXPECT_TRUE(repository.Add(Record("r1", "p1")));
        EXPECT_TRUE(repository.Add(Record("r2", "p1")));
        EXPECT_TRUE(repository.Associate("r1", "T1"));
        // A transaction is bound to one request at most: the binding moves.
        EXPECT_TRUE(repository.Associate("r2", "T1"));
        EXPECT_FALSE(repository.Associate("nobody", "T2"));
        EXPECT_FALSE(repository.Remove("nobody"));
    }
    PassthroughDataRepository reloaded(storage, "passthrough_data_repository");
    EXPECT_EQ(reloaded.FindByTransactionId("T1")->PurchaseRequestId, "r2");
    ASSERT_TRUE(reloaded.FindByPurchaseRequestId("r1"));
    EXPECT_EQ(reloaded.FindByPurchaseRequestId("r1")->Item->ProductId, "p1");
    // r2 took T1 over, which leaves r1 as the one record for which the selector gets no bound
    // transaction.
    EXPECT_EQ(reloaded.SelectMany([](const PassthroughData&, const auto& bound) { return !bound; }).size(), 1u);
    EXPECT_TRUE(reloaded.Remove("r2"));
    // A third repository shows that removing r2 also removed its binding, and that both changes
    // were saved at once.
    EXPECT_FALSE(PassthroughDataRepository(storage, "passthrough_data_repository").FindByTransactionId("T1"));
}

TEST(PurchaseRecords, LegacyRecordsAreMergedOnceAndKeptWhileTheMergeCannotBeSaved)
{
    const auto storage = std::make_shared<MemoryStorage>();
    storage->Texts["IAPPurchaseRequestsCache"] = Legacy;
    const auto legacy = std::make_shared<PurchaseRequestLegacySerializer>(storage, "IAPPurchaseRequestsCache");

    // The merge can now live in memory only. Deleting the old text at this point would lose the
    // purchases at the next start.
    storage->FailSaves = true;
    {
        PassthroughDataRepository repository(storage, "passthrough_data_repository", legacy);
        // The merged records are usable although they could not be saved.
        EXPECT_EQ(repository.FindByTransactionId("T1")->ProductId, "p1");
    }
    EXPECT_TRUE(storage->Texts.contains("IAPPurchaseRequestsCache"));

    storage->FailSaves = false;
    // Constructing the repository again repeats the merge, and this time the old text goes because
    // the save succeeded.
    PassthroughDataRepository repository(storage, "passthrough_data_repository", legacy);
    EXPECT_FALSE(storage->Texts.contains("IAPPurchaseRequestsCache"));
    // The first element of a request id wins.
    EXPECT_EQ(repository.FindByPurchaseRequestId("r1")->ProductId, "p1");
    // This repository gets no legacy source, so it finds T1 only if the merge was written to the
    // new storage.
    EXPECT_EQ(
        PassthroughDataRepository(storage, "passthrough_data_repository").FindByTransactionId("T1")->PurchaseRequestId,
        "r1");
}

TEST(PurchaseRecords, AnUnreadableStartTimeReadsAsNowAndOldRecordsClampTheirAge)
{
    const auto fields = Corvane::Core::Json::Deserialize(
        R"({"request_id":"r","product_id":"p","start_time":"yesterday","metadata":{},"item":{}})");
    const auto record = PassthroughData::FromJsonDict(*fields.AsDictionary());
    ASSERT_TRUE(record.IsSuccessful());
    // "yesterday" cannot be parsed, yet the record is accepted with the current time, which makes
    // its age close to zero.
    EXPECT_LT(record.SuccessValue().MillisecondsSinceStartTime(), 1000);
    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit integer holds, so the age stops
    // at 2,147,483,647 instead of wrapping to a negative number.
    EXPECT_EQ(Record("r", "p", Runtime::DateTime::UtcNow().AddDays(-30)).MillisecondsSinceStartTime(), 2147483647);
    EXPECT_TRUE(Record("r", "p").ToJsonDictionary().Find("item")->AsDictionary());
}

} // namespace
