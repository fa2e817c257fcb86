/*
 * Translates the collector's neutral counts into network and storage reports and prints them. Both
 * constructors of results copy out of a `ProfilerState`, so a report is a snapshot that later
 * transfers don't change. For printing, the figures are put back into a `TransferInfo`, whose
 * `ToString` words both kinds.
 */
#include "Packages/CorvaneCore/Profiling/ProfilingData.h"

namespace Corvane::Core {

NetworkTrafficInfo::NetworkTrafficInfo(const TransferInfo& info) :
    IncomingTransferredBytes(info.Incoming.TransferredBytes), OutgoingTransferredBytes(info.Outgoing.TransferredBytes),
    IncomingBytesList(info.Incoming.BytesList), OutgoingBytesList(info.Outgoing.BytesList),
    IncomingTransfers(info.Incoming.Transfers), OutgoingTransfers(info.Outgoing.Transfers),
    TransferCallers(info.Callers)
{}

std::string NetworkTrafficInfo::ToString() const
{
    TransferInfo info;
    // Filled by position: total bytes, sizes of the single transfers, number of transfers.
    // Transfers of 100 and 200 bytes give {300, {100, 200}, 2}. The total and the number are both
    // 64-bit integers, so swapping them would still compile.
    info.Incoming = {IncomingTransferredBytes, IncomingBytesList, IncomingTransfers};
    info.Outgoing = {OutgoingTransferredBytes, OutgoingBytesList, OutgoingTransfers};
    return info.ToString(false);
}

// Incoming counts become input, the bytes read, and outgoing ones become output, the bytes
// written.
StorageTransferInfo::StorageTransferInfo(const TransferInfo& info) :
    InputTransferredBytes(info.Incoming.TransferredBytes), OutputTransferredBytes(info.Outgoing.TransferredBytes),
    InputBytesList(info.Incoming.BytesList), OutputBytesList(info.Outgoing.BytesList),
    InputTransfers(info.Incoming.Transfers), OutputTransfers(info.Outgoing.Transfers), TransferCallers(info.Callers)
{}

// Takes the same way back as the network form, with true as the flag. The callers are not carried
// over, so their names don't reach the text.
std::string StorageTransferInfo::ToString() const
{
    TransferInfo info;
    info.Incoming = {InputTransferredBytes, InputBytesList, InputTransfers};
    info.Outgoing = {OutputTransferredBytes, OutputBytesList, OutputTransfers};
    return info.ToString(true);
}

NetworkProfilingResult::NetworkProfilingResult(const ProfilerState& state) : TotalTrafficInfo(state.TotalTrafficInfo)
{
    // The id is dropped and entries are not merged, so two scopes with different ids but the same
    // name stay two entries.
    for (const auto& [id, scope] : state.UsedScopeInfos)
        NetworkScopeInfos.push_back({.ScopeName = scope.ScopeName,
                                     .NumberOfCalls = scope.NumberOfCalls,
                                     .TrafficInfo = NetworkTrafficInfo(scope.TrafficInfo)});
    for (const auto& [url, info] : state.UrlTrafficInfos)
        UrlTrafficInfos.push_back({.Url = url, .TrafficInfo = NetworkTrafficInfo(info)});
}

// The headings and the total appear even when nothing was counted. The number of calls is kept in
// each scope's entry but not printed.
std::string NetworkProfilingResult::ToString() const
{
    std::string text = "\nNetwork Profiling Results:\nTotal: " + TotalTrafficInfo.ToString() +
                       "\n------------\nNetwork traffic per places in code:\n";
    for (const NetworkScopeInfo& scope : NetworkScopeInfos)
        text += "Place: " + scope.ScopeName + " " + scope.TrafficInfo.ToString() + "\n";
    text += "\n------------\nNetwork traffic per URLs:\n";
    for (const UrlTrafficInfo& url : UrlTrafficInfos)
        text += "URL: " + url.Url + " " + url.TrafficInfo.ToString() + "\n";
    return text;
}

StorageProfilingResult::StorageProfilingResult(const ProfilerState& state) : TotalTransferInfo(state.TotalTrafficInfo)
{
    for (const auto& [id, scope] : state.UsedScopeInfos)
        StorageScopeInfos.push_back({.ScopeName = scope.ScopeName,
                                     .NumberOfCalls = scope.NumberOfCalls,
                                     .TrafficInfo = StorageTransferInfo(scope.TrafficInfo)});
    // The state has one set of fields for both profilers, so for storage the keys of
    // `UrlTrafficInfos` are taken as files.
    for (const auto& [file, info] : state.UrlTrafficInfos)
        FileTransferInfos.push_back({.File = file, .TrafficInfo = StorageTransferInfo(info)});
}

// Has the same layout as the network report, with one line per place and then one per file, in the
// order the constructor stored them.
std::string StorageProfilingResult::ToString() const
{
    std::string text = "\nStorage Profiling Results:\nTotal: " + TotalTransferInfo.ToString() +
                       "\n------------\nStorage transfer per places in code:\n";
    for (const StorageScopeInfo& scope : StorageScopeInfos)
        text += "Place: " + scope.ScopeName + " " + scope.TrafficInfo.ToString() + "\n";
    text += "\n------------\nStorage transfer per files:\n";
    for (const FileTransferInfo& file : FileTransferInfos)
        text += "File: " + file.File + " " + file.TrafficInfo.ToString() + "\n";
    return text;
}

} // namespace Corvane::Core
