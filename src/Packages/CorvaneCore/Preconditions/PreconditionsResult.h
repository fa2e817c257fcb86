#pragma once

#include <optional>
#include <string>

namespace Corvane::Core {

/// The outcome of one check: true when it held, else the failure's message.
class PreconditionsResult
{
public:
    PreconditionsResult() = default;
    explicit PreconditionsResult(std::optional<std::string> errorMessage) : _errorMessage(std::move(errorMessage)) {}

    /// Absent when the check held; an empty message is still a failure.
    const std::optional<std::string>& ErrorMessage() const { return _errorMessage; }
    explicit operator bool() const { return !_errorMessage; }

private:
    std::optional<std::string> _errorMessage;
};

} // namespace Corvane::Core
