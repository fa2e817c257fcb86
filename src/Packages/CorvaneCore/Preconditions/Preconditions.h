#pragma once

#include "Packages/CorvaneCore/Preconditions/PreconditionsResult.h"

#include "Runtime/Format.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

namespace Detail {

inline bool IsNullOrEmpty(const std::optional<std::string>& text)
{
    return !text || text->empty();
}
inline bool IsNullOrEmpty(const std::string& text)
{
    return text.empty();
}
inline bool IsNullOrEmpty(std::string_view text)
{
    return text.empty();
}
inline bool IsNullOrEmpty(const char* text)
{
    return !text || !*text;
}

} // namespace Detail

/// Checks of arguments and state that never throw and never log. A failed check builds "Precondition Failed! ", the
/// check's own message and the caller's, hands that to the failure callback when one is installed, and returns it.
///
/// The caller's message is a composite format filled from the arguments that follow it, so literal braces in it are
/// doubled. The checks may be made from any thread; the callback runs on the checking one.
class Preconditions
{
public:
    static constexpr std::string_view TrueDefaultMessage = "Statement is not true.";
    static constexpr std::string_view FalseDefaultMessage = "Statement is not false.";
    static constexpr std::string_view NullObjectDefaultMessage = "Object is not null when it's supposed to be null.";
    static constexpr std::string_view NotNullObjectDefaultMessage = "Object is null when it's supposed to be not null.";
    static constexpr std::string_view NullStructDefaultMessage =
        "Nullable struct is not null when it's supposed to be null.";
    static constexpr std::string_view NotNullStructDefaultMessage =
        "Nullable struct is null when it's supposed to be not null.";
    static constexpr std::string_view NullOrEmptyDefaultMessage =
        "String is not null or empty when it's supposed to be null or empty.";
    static constexpr std::string_view NotNullOrEmptyDefaultMessage =
        "String is null or empty when it's supposed to be not null or empty.";

    using FailCallback = std::function<void(const std::string&)>;

    template <class... Args> static PreconditionsResult True(bool b, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(b, TrueDefaultMessage, msg, args...);
    }

    template <class... Args> static PreconditionsResult False(bool b, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(!b, FalseDefaultMessage, msg, args...);
    }

    /// For anything that compares with null: raw and smart pointers, functions.
    template <class P, class... Args>
    static PreconditionsResult Null(const P& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(o == nullptr, NullObjectDefaultMessage, msg, args...);
    }

    template <class P, class... Args>
    static PreconditionsResult NotNull(const P& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(o != nullptr, NotNullObjectDefaultMessage, msg, args...);
    }

    template <class T, class... Args>
    static PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(!o.has_value(), NullStructDefaultMessage, msg, args...);
    }

    template <class T, class... Args>
    static PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(o.has_value(), NotNullStructDefaultMessage, msg, args...);
    }

    template <class S, class... Args>
    static PreconditionsResult NullOrEmpty(const S& str, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(Detail::IsNullOrEmpty(str), NullOrEmptyDefaultMessage, msg, args...);
    }

    template <class S, class... Args>
    static PreconditionsResult NotNullOrEmpty(const S& str, std::string_view msg = {}, const Args&... args)
    {
        return CheckForFailure(!Detail::IsNullOrEmpty(str), NotNullOrEmptyDefaultMessage, msg, args...);
    }

    /// A success when `b` holds, else the failure that `LogFailure` builds.
    template <class... Args>
    static PreconditionsResult CheckForFailure(bool b, std::string_view defaultMessage, std::string_view customMessage,
                                               const Args&... args)
    {
        if (b)
            return {};
        return LogFailure(defaultMessage, customMessage, args...);
    }

    template <class... Args>
    static PreconditionsResult LogFailure(std::string_view defaultMessage, std::string_view customMessage,
                                          const Args&... args)
    {
        const std::array<FormatArg, sizeof...(Args)> arguments{FormatArg(args)...};
        return Fail(defaultMessage, customMessage, arguments);
    }

    static void EnablePreconditionFailCallback(FailCallback callback);
    static void DisablePreconditionFailCallback();

private:
    static PreconditionsResult Fail(std::string_view defaultMessage, std::string_view customMessage, FormatArgs args);
};

} // namespace Corvane::Core
