#pragma once

#include "Packages/CorvaneCore/Profiling/TransferProfile.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What the network and the storage profilers report, in the words of each: bytes in and out of the network per
// URL, bytes read and written per file.

namespace Corvane::Core {

struct NetworkTrafficInfo
{
    std::uint64_t IncomingTransferredBytes = 0;
    std::uint64_t OutgoingTransferredBytes = 0;
    std::vector<std::uint64_t> IncomingBytesList;
    std::vector<std::uint64_t> OutgoingBytesList;
    std::uint64_t IncomingTransfers = 0;
    std::uint64_t OutgoingTransfers = 0;
    std::set<std::string> TransferCallers;

    NetworkTrafficInfo() = default;
    explicit NetworkTrafficInfo(const TransferInfo& info);

    void AddTransferCaller(const std::string& caller) { TransferCallers.insert(caller); }
    std::string ToString() const;
};

struct StorageTransferInfo
{
    std::uint64_t InputTransferredBytes = 0;
    std::uint64_t OutputTransferredBytes = 0;
    std::vector<std::uint64_t> InputBytesList;
    std::vector<std::uint64_t> OutputBytesList;
    std::uint64_t InputTransfers = 0;
    std::uint64_t OutputTransfers = 0;
    std::set<std::string> TransferCallers;

    StorageTransferInfo() = default;
    explicit StorageTransferInfo(const TransferInfo& info);

    void AddTransferCaller(const std::string& caller) { TransferCallers.insert(caller); }
    std::string ToString() const;
};

struct NetworkScopeInfo
{
    std::string ScopeName;
    std::uint64_t NumberOfCalls = 0;
    NetworkTrafficInfo TrafficInfo;
};

struct StorageScopeInfo
{
    std::string ScopeName;
    std::uint64_t NumberOfCalls = 0;
    StorageTransferInfo TrafficInfo;
};

struct UrlTrafficInfo
{
    std::string Url;
    NetworkTrafficInfo TrafficInfo;
};

struct FileTransferInfo
{
    std::string File;
    StorageTransferInfo TrafficInfo;
};

/// What the network profiler has counted, per place in code, per URL and in total.
struct NetworkProfilingResult
{
    std::vector<NetworkScopeInfo> NetworkScopeInfos;
    std::vector<UrlTrafficInfo> UrlTrafficInfos;
    NetworkTrafficInfo TotalTrafficInfo;

    NetworkProfilingResult() = default;
    explicit NetworkProfilingResult(const ProfilerState& state);

    std::string ToString() const;
};

/// What the storage profiler has counted, per place in code, per file and in total.
struct StorageProfilingResult
{
    std::vector<StorageScopeInfo> StorageScopeInfos;
    std::vector<FileTransferInfo> FileTransferInfos;
    StorageTransferInfo TotalTransferInfo;

    StorageProfilingResult() = default;
    explicit StorageProfilingResult(const ProfilerState& state);

    std::string ToString() const;
};

} // namespace Corvane::Core
