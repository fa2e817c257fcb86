#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Services::Track {

/// The five-level classification that goes with most tracking calls; any level may be empty.
struct Taxonomy
{
    std::string Kingdom;
    std::string Phylum;
    std::string Class;
    std::string Family;
    std::string Genus;

    bool operator==(const Taxonomy&) const = default;
    std::size_t GetHashCode() const;
    std::string ToString() const;
};

/// One type of tracking call with its 16-bit id, as the heartbeat statistics count it.
struct TrackApi
{
    std::string_view TrackType;
    std::int16_t Id = 0;

    /// Every type, by id from 0 ("unknown") to 32 ("visitSendKey").
    static const std::vector<TrackApi>& TrackApis();
    /// The entry of a type; "unknown" for a type not in the table.
    static const TrackApi& TrackApiByType(std::string_view trackType);
    static const TrackApi& Unknown() { return TrackApis().front(); }
};

/// Why the batched service gave up an entry. The same values serve calls and named events.
enum class TrackCallDroppedCause {
    QueueSizeExceeded = 0,
    MaxRetriesReached = 1,
    Canceled = 2,
    CallsSentMaxFloodControl = 3,
    CallsQueuedMaxFloodControl = 4,
    BatchesSentMaxFloodControl = 5,
    ServiceDisposed = 6,
    PreconditionFailed = 7,
};
QUADREL_ENUM(TrackCallDroppedCause, QueueSizeExceeded, MaxRetriesReached, Canceled, CallsSentMaxFloodControl,
             CallsQueuedMaxFloodControl, BatchesSentMaxFloodControl, ServiceDisposed, PreconditionFailed)
using TrackEventDroppedCause = TrackCallDroppedCause;

enum class PerfMetric {
    Api = 0,
    Fps = 1,
    Bandwidth = 2,
    MemUsage = 3,
    Transition = 4,
    Request = 5,
    Load = 6,
    Error = 7,
    Timing = 8
};
enum class NumFriendsMetric { NumNeighbor = 0, NumSnFriends = 1, NumFriendsWithApp = 2, NumNonFriendNeighbors = 3 };
enum class AppFriendAction { Add = 0, Remove = 1 };
enum class Gender { Male = 0, Female = 1, Unknown = 2 };
enum class GoodsType { Consumable = 0, Durable = 1 };
enum class GoodsSubtype { Perpetual = 0, Null = 1 };
enum class Provider {
    Android = 0,
    Att = 1,
    FbCredits = 2,
    GameCard = 3,
    GlobalCollect = 4,
    Itunes = 5,
    Offerpal = 6,
    Paymentech = 7,
    PaypalEco = 8,
    Sprint = 9,
    Tmobile = 10,
};

/// The failure of one event of an events request.
struct TrackEventError
{
    int ErrorCode = -1;
    std::string ErrorMsg = "unknown error";
    bool EventHasBeenLogged = false;

    static const TrackEventError& Unknown();
    bool operator==(const TrackEventError&) const = default;
    std::string ToString() const;
};

/// The failure of a whole batch or events request; whether sending it again may help.
struct LogEventsError
{
    bool IsRetryable = false;
    bool operator==(const LogEventsError&) const = default;
    std::string ToString() const { return IsRetryable ? "retryable" : "not retryable"; }
};
using LogBatchError = LogEventsError;

/// The failure of one call of a batch request: a server code, or one of these.
struct LogBatchCallError
{
    static constexpr int Unknown = -1;
    static constexpr int InternalError = -2;
    int Code = Unknown;
    bool operator==(const LogBatchCallError&) const = default;
    std::string ToString() const { return std::to_string(Code); }
};

using TrackEventResult = Core::Result<TrackEventError>;
using TrackCallResult = Core::Result<LogBatchCallError>;

/// One result per event, in the order given.
struct LogEventsResult
{
    std::vector<TrackEventResult> EventResults;
    std::string ToString() const;
};
struct LogBatchResult
{
    std::vector<TrackCallResult> CallResults;
    std::string ToString() const;
};

using LogEventsOutcome = Core::Result<LogEventsResult, LogEventsError>;
using LogBatchOutcome = Core::Result<LogBatchResult, LogBatchError>;

/// The answer of a multi request: one flag per call sent.
struct TrackMultiValue
{
    std::vector<bool> CallResults;
    bool IsRetryable = false;
    std::string ToString() const;
};
using TrackMultiResult = Core::Result<TrackMultiValue, LogEventsError>;

/// A send key, or none when the server answered with a flag.
using SendKeyResult = Core::Result<std::optional<std::string>, Core::ErrorCode>;

struct AnalyticsFlowResponse
{
    std::string AnalyticsFlow;
    bool IsSandbox = false;
    bool operator==(const AnalyticsFlowResponse&) const = default;
    std::string ToString() const;
};
using AnalyticsFlowResult = Core::Result<AnalyticsFlowResponse, Core::ErrorCode>;

} // namespace Corvane::Services::Track
