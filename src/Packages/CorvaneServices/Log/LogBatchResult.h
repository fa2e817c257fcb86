#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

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

} // namespace Corvane::Services
