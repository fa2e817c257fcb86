#pragma once

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Preconditions/PreconditionsResult.h"

#include <cstdint>
#include <memory>

namespace Corvane::Core {

/// Runs several checks and collects the messages of those that failed, so that an operation can report every
/// violated condition at once. Keeps the first 16 messages, each cut to 8192 characters, and counts the rest.
///
/// Copies share the collected text: keep one in a local variable and pass it on by reference. One thread at a time.
class MultiPreconditions
{
public:
    static constexpr std::size_t maxErrorMessageLength = 8192;
    static constexpr std::uint32_t maxNumberMessages = 16;

    template <class... Args> PreconditionsResult True(bool b, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::True(b, msg, args...));
    }
    template <class... Args> PreconditionsResult False(bool b, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::False(b, msg, args...));
    }
    template <class P, class... Args>
    PreconditionsResult Null(const P& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::Null(o, msg, args...));
    }
    template <class P, class... Args>
    PreconditionsResult NotNull(const P& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::NotNull(o, msg, args...));
    }
    template <class T, class... Args>
    PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::NullStruct(o, msg, args...));
    }
    template <class T, class... Args>
    PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::NotNullStruct(o, msg, args...));
    }
    template <class S, class... Args>
    PreconditionsResult NullOrEmpty(const S& str, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::NullOrEmpty(str, msg, args...));
    }
    template <class S, class... Args>
    PreconditionsResult NotNullOrEmpty(const S& str, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Preconditions::NotNullOrEmpty(str, msg, args...));
    }

    /// Records an outcome made elsewhere and returns it unchanged.
    PreconditionsResult CheckForFailure(PreconditionsResult result);

    bool IsSuccessful() const { return _failCount == 0; }
    /// The collected messages, separated by ";" and a line break; "" when nothing failed.
    std::string ErrorMessage() const { return _errorMessage ? *_errorMessage : std::string(); }
    PreconditionsResult AsPreconditionsResult() const;

private:
    std::uint32_t _failCount = 0;
    std::shared_ptr<std::string> _errorMessage;
    std::size_t _errorMessageLength = 0;
};

} // namespace Corvane::Core
