/*
 * Checks the counting of bytes moved over the network and to storage. A TransferCollector books
 * each transfer under its target, in the totals and under the scope open on the calling thread;
 * the results and summaries are then read from that state. The collector's constructor flag picks
 * the wording: false speaks of URLs, incoming and outgoing, true of files, input and output. The
 * static profilers stay switched off in these tests, so the counting is tested on collectors made
 * locally.
 */
#include "Packages/CorvaneCore/Profiling/NetworkProfiler.h"
#include "Packages/CorvaneCore/Profiling/StorageProfiler.h"
#include "Packages/CorvaneCore/Profiling/StorageScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using namespace Corvane::Core;

namespace {

TEST(ProfilerTest, SwitchedOffProfilersRecordNothing)
{
    // Activation is refused here, and transfers registered afterwards must leave both results
    // empty.
    EXPECT_FALSE(StorageProfiler::TryActivate());
    StorageProfiler::RegisterStorageOutputTransfer("playerData.dot", 4096);
    NetworkProfiler::RegisterNetworkIncomingTransfer("https://example.test/", 10);
    EXPECT_TRUE(StorageProfiler::GetStorageProfilingResult().FileTransferInfos.empty());
    EXPECT_EQ(NetworkProfiler::GetNetworkProfilingResult().TotalTrafficInfo.IncomingTransfers, 0U);
}

TEST(ProfilerTest, CollectorCountsPerTargetAndInTotal)
{
    TransferCollector collector(false);
    // The first argument is the direction: true for incoming, false for outgoing.
    collector.Register(true, "https://a.test/", 100, "Client/Get");
    {
        // The scope lasts as long as this object, so it covers the 300 bytes but not the 100
        // before it.
        const TransferScope login(collector, "login", true);
        collector.Register(true, "https://a.test/", 300, "Client/Get");
    }
    // A transfer without a target is not lost: it is booked under the text "null".
    collector.Register(false, std::nullopt, 5, "Client/Post");
    const auto result = collector.Result();
    const auto statistics = TransferStatistics::Of(result.State.UrlTrafficInfos.at("https://a.test/").Incoming);
    EXPECT_EQ(statistics.BytesTotal, 400U);
    EXPECT_EQ(statistics.Transfers, 2U);
    EXPECT_EQ(statistics.BytesMin, 100U);
    EXPECT_EQ(statistics.BytesMax, 300U);
    EXPECT_EQ(statistics.BytesMean, 200);
    // With an even number of transfers the median is the middle of the two central values: (100 +
    // 300) / 2 = 200.
    EXPECT_EQ(statistics.BytesMedian, 200);
    EXPECT_TRUE(result.State.UrlTrafficInfos.contains("null"));
    EXPECT_EQ(result.State.UsedScopeInfos.at("login").TrafficInfo.Incoming.TransferredBytes, 300U);
    EXPECT_THAT(result.ToString(),
                testing::HasSubstr("URL: https://a.test/ outgoing=0 bytes (0 transfers), incoming=400 bytes (2 "
                                   "transfers), outgoing_average=0 bytes, incoming_average=200 bytes"));
    collector.Reset();
    EXPECT_TRUE(collector.Result().State.UrlTrafficInfos.empty());
}

TEST(ProfilerTest, ScopesNestPerThreadAndCountTheirCalls)
{
    TransferCollector collector(true);
    {
        const TransferScope save(collector, "Preferences/Save", true);
        // Booked under Preferences/Save, the innermost open scope at this point.
        collector.Register(false, "playerData.dot", 40, "Store/Save");
        {
            // A nested scope takes over the counting: its 16 bytes are not added to the outer
            // scope, which stays at 40.
            const TransferScope log(collector, "Logger/Write", true);
            collector.Register(false, "log.txt", 16, "Logger/Write");
            // Another thread is in no scope.
            std::thread([&] { collector.Register(false, "other.txt", 1, "Worker/Run"); }).join();
        }
        // Opening the same name again adds to its entry, which makes 2 calls and 16 + 16 = 32
        // bytes.
        const TransferScope again(collector, "Logger/Write", true);
        // An inactive scope neither gets an entry nor covers the one around it, so the next
        // transfer goes to Logger/Write.
        const TransferScope inactive(collector, "Ignored", false);
        collector.Register(false, "log.txt", 16, "Logger/Write");
    }
    // Each scope restores the one before it when it ends, so none is left open.
    EXPECT_EQ(collector.CurrentScope(), "");
    const auto scopes = collector.Result().State.UsedScopeInfos;
    EXPECT_EQ(scopes.size(), 2U);
    EXPECT_EQ(scopes.at("Preferences/Save").TrafficInfo.Outgoing.TransferredBytes, 40U);
    EXPECT_EQ(scopes.at("Logger/Write").NumberOfCalls, 2U);
    EXPECT_EQ(scopes.at("Logger/Write").TrafficInfo.Outgoing.TransferredBytes, 32U);

    // Off in this system: a scope of the profiler itself leaves no trace.
    const StorageScope off("Anything");
    StorageProfiler::RegisterStorageOutputTransfer("playerData.dot", 1);
    EXPECT_TRUE(StorageProfiler::GetStorageProfilingResult().StorageScopeInfos.empty());
}

TEST(ProfilerTest, TheStorageResultSpeaksOfFilesInputAndOutput)
{
    TransferCollector collector(true);
    {
        const TransferScope save(collector, "Preferences/Save", true);
        collector.Register(false, "playerData.dot", 40, "Store/Save");
    }
    collector.Register(true, "playerData.dot", 8, "Store/Load");
    // The same counters under storage names: what was registered as outgoing becomes output,
    // incoming becomes input.
    const StorageProfilingResult result(collector.SaveState());
    ASSERT_EQ(result.FileTransferInfos.size(), 1U);
    const FileTransferInfo& file = result.FileTransferInfos[0];
    EXPECT_EQ(file.File, "playerData.dot");
    EXPECT_EQ(file.TrafficInfo.OutputTransferredBytes, 40U);
    // The single sizes are kept next to the sums, which a median needs.
    EXPECT_EQ(file.TrafficInfo.InputBytesList, std::vector<std::uint64_t>{8});
    EXPECT_EQ(file.TrafficInfo.TransferCallers, (std::set<std::string>{"Store/Load", "Store/Save"}));
    ASSERT_EQ(result.StorageScopeInfos.size(), 1U);
    EXPECT_EQ(result.StorageScopeInfos[0].NumberOfCalls, 1U);
    // The load took place after the scope had closed, so the scope shows the save alone.
    EXPECT_EQ(result.StorageScopeInfos[0].TrafficInfo.InputTransfers, 0U);
    EXPECT_EQ(result.TotalTransferInfo.OutputTransfers + result.TotalTransferInfo.InputTransfers, 2U);
    EXPECT_THAT(result.ToString(),
                testing::HasSubstr("File: playerData.dot output=40 bytes (1 transfers), input=8 bytes (1 transfers), "
                                   "output_average=40 bytes, input_average=8 bytes"));
}

TEST(ProfilerTest, TheSummaryHasOneMapPerTargetAndOneForAll)
{
    TransferCollector network(false);
    network.Register(true, "https://a.test/", 100, "Client/Get");
    network.Register(true, "https://a.test/", 300, "Client/Get");
    network.Register(false, "https://b.test/", 7, "Client/Post");
    const auto summary = network.GetSummary("run-1");
    // Two targets and the totals make three maps, with the totals last.
    ASSERT_EQ(summary.size(), 3U);
    const VariantMap& a = summary[0];
    EXPECT_EQ(*a.Find("url")->AsString(), "https://a.test/");
    EXPECT_EQ(*a.Find("profilingType")->AsString(), "network");
    EXPECT_EQ(*a.Find("runId")->AsString(), "run-1");
    EXPECT_EQ(*a.Find("incomingBytesTotal")->AsInteger(), 400);
    EXPECT_EQ(*a.Find("incomingBytesMedian")->AsDouble(), 200);
    // A direction without transfers is still present, with zero, so readers find the same keys for
    // each target.
    EXPECT_EQ(*a.Find("outgoingTransfers")->AsInteger(), 0);
    // Two transfers from the same caller list that caller once.
    EXPECT_EQ(a.Find("urlCallers")->AsList()->size(), 1U);
    EXPECT_TRUE(summary[2].Contains("incomingTransfersSummary"));
    EXPECT_EQ(*summary[2].Find("outgoingBytesSummary")->AsDictionary()->Find("max")->AsInteger(), 7);

    TransferCollector storage(true);
    storage.Register(false, "playerData.dot", 4, "Store/Save");
    const auto files = storage.GetSummary("run-1");
    EXPECT_EQ(*files[0].Find("file")->AsString(), "playerData.dot");
    EXPECT_TRUE(files[0].Contains("fileCallers"));
    EXPECT_EQ(*files[0].Find("outputBytesTotal")->AsInteger(), 4);
    // For storage the totals sit one level deeper, under a key of their own, while the network
    // totals are direct entries of the last map.
    EXPECT_TRUE(files[1].Find("storageProfilingSummary")->AsDictionary()->Contains("inputBytesSummary"));
}

} // namespace
