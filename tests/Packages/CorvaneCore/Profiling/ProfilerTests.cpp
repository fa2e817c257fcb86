#include "Packages/CorvaneCore/Profiling/Profilers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Corvane::Core;

namespace {

TEST(ProfilerTest, SwitchedOffProfilersRecordNothing)
{
    EXPECT_FALSE(StorageProfiler::TryActivate());
    StorageProfiler::RegisterStorageOutputTransfer("playerData.dot", 4096);
    NetworkProfiler::RegisterNetworkIncomingTransfer("https://example.test/", 10);
    EXPECT_TRUE(StorageProfiler::GetStorageProfilingResult().State.TargetInfos.empty());
    EXPECT_EQ(NetworkProfiler::GetNetworkProfilingResult().State.TotalInfo.Incoming.Transfers, 0U);
}

TEST(ProfilerTest, CollectorCountsPerTargetAndInTotal)
{
    TransferCollector collector(false);
    collector.Register(true, "https://a.test/", 100, "Client/Get");
    collector.Register(true, "https://a.test/", 300, "Client/Get", "login");
    collector.Register(false, std::nullopt, 5, "Client/Post");
    const auto result = collector.Result();
    const auto statistics = TransferStatistics::Of(result.State.TargetInfos.at("https://a.test/").Incoming);
    EXPECT_EQ(statistics.BytesTotal, 400U);
    EXPECT_EQ(statistics.Transfers, 2U);
    EXPECT_EQ(statistics.BytesMin, 100U);
    EXPECT_EQ(statistics.BytesMax, 300U);
    EXPECT_EQ(statistics.BytesMean, 200);
    EXPECT_EQ(statistics.BytesMedian, 200);
    EXPECT_TRUE(result.State.TargetInfos.contains("null"));
    EXPECT_EQ(result.State.UsedScopeInfos.at("login").TrafficInfo.Incoming.TransferredBytes, 300U);
    EXPECT_THAT(result.ToString(),
                testing::HasSubstr("URL: https://a.test/ outgoing=0 bytes (0 transfers), incoming=400 bytes (2 "
                                   "transfers), outgoing_average=0 bytes, incoming_average=200 bytes"));
    collector.Reset();
    EXPECT_TRUE(collector.Result().State.TargetInfos.empty());
}

} // namespace
