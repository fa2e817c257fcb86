#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

/// One log entry: its fields and the level it is sent under.
class LogEntry
{
public:
    LogEntry() = default;
    /// An empty level keeps neither value.
    LogEntry(std::string level, Core::VariantMap entry);
    /// Rebuilds an entry from its stored text: a text that is not a JSON object becomes an "error" entry that
    /// describes it.
    static LogEntry FromStored(std::string_view source, std::string_view level);

    const std::string& Level() const { return _level; }
    const Core::VariantMap& Entry() const { return _entry; }
    /// The entry's JSON, a comma and the level: the entry's stored line.
    std::string SerializeData() const;

    bool operator==(const LogEntry& other) const { return SerializeData() == other.SerializeData(); }

private:
    std::string _level;
    Core::VariantMap _entry;
};

/// The outcome of a batch send: one result per entry or metric, in the order sent, or the failure of the whole.
class LogBatchResult : public Core::Result<>
{
public:
    /// Successful even when some entries failed.
    explicit LogBatchResult(std::vector<Core::Result<>> entryResults) : _entryResults(std::move(entryResults)) {}
    LogBatchResult(std::string message, Core::ErrorInfoPtr innerError = nullptr,
                   std::exception_ptr exception = nullptr) :
        Core::Result<>(std::make_shared<const Core::ErrorInfo<>>(Core::ErrorCode(), std::move(message),
                                                                 std::move(innerError), std::move(exception)))
    {}

    /// Absent for a failed batch.
    const std::optional<std::vector<Core::Result<>>>& EntryResults() const { return _entryResults; }

private:
    std::optional<std::vector<Core::Result<>>> _entryResults;
};

template <class T> struct LogEventArgs
{
    Task<T> LogTask;
    std::string MethodName;
};

struct QueuedLogResultEventArgs
{
    LogBatchResult Result;
};

/// Encodes a path segment.
class EncoderBase : public virtual Object
{
public:
    virtual std::string Encode(std::string_view text) const = 0;
};

/// Form-URL encoding of the UTF-8 text: letters, digits and "-_.!*()" stay, a space becomes "+", every other byte
/// "%" and two lower-case hexadecimal digits.
class EncoderHttpUtility final : public EncoderBase
{
public:
    std::string Encode(std::string_view text) const override;
};

} // namespace Corvane::Services
