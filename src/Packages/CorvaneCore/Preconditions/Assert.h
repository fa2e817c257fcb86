/*
 * Checks conditions that only a programming error can break. Each check evaluates its condition
 * first and builds text only on failure, so a passing check costs little more than the comparison.
 * Failures meet in `FailWith`, which settles on one text, the check's own or the caller's, and
 * hands it to `Raise`.
 */
#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <functional>
#include <string_view>

namespace Corvane::Core {

QUADREL_EXCEPTION(AssertionException, Exception);

/// The throwing counterpart of `Preconditions`, for programming errors: a failed assertion throws
/// `AssertionException` with "Assertion Failed! " and its message, unless a callback is installed to receive it.
class Assert
{
public:
    using Callback = std::function<void(const AssertionException&)>;

    template <class... Args> static void True(bool b, std::string_view msg = {}, const Args&... args)
    {
        if (!b)
            FailWith("Statement not true.", msg, args...);
    }
    template <class... Args> static void False(bool b, std::string_view msg = {}, const Args&... args)
    {
        if (b)
            FailWith("Statement not false.", msg, args...);
    }
    template <class P, class... Args> static void Null(const P& o, std::string_view msg = {}, const Args&... args)
    {
        if (o != nullptr)
            FailWith("Object is not null, when it's supposed to be null.", msg, args...);
    }
    // Works for raw and smart pointers alike, as `P` only has to compare with `nullptr`; the
    // pointer is taken by reference, so a `unique_ptr` can be checked without giving it up.
    template <class P, class... Args> static void NotNull(const P& o, std::string_view msg = {}, const Args&... args)
    {
        if (o == nullptr)
            FailWith("Object is null, when it's suppose to be not null.", msg, args...);
    }
    // Needs only `==` between the two types, which may differ, but both must be formattable even
    // when the caller passes a message, because the default text is built before `FailWith`
    // chooses. A floating-point NaN never equals itself, so it fails here and passes `NotEqual`.
    template <class T, class U, class... Args>
    static void Equal(const T& expected, const U& actual, std::string_view msg = {}, const Args&... args)
    {
        if (!(expected == actual))
            FailWith(Format("{0} expected, but {1} actual.", expected, actual), msg, args...);
    }
    template <class T, class U, class... Args>
    static void NotEqual(const T& notExpected, const U& actual, std::string_view msg = {}, const Args&... args)
    {
        if (notExpected == actual)
            FailWith(Format("{0} is equal to expected.", actual), msg, args...);
    }
    // Compares addresses, not contents, while the text shows the contents: two separate ints
    // holding 5 give "5 expected, but is not same as 5 actual.". Two null pointers count as the
    // same.
    template <class T, class... Args>
    static void Same(const T* expected, const T* actual, std::string_view msg = {}, const Args&... args)
    {
        if (expected != actual)
            FailWith(Format("{0} expected, but is not same as {1} actual.", TextOf(expected), TextOf(actual)), msg,
                     args...);
    }
    template <class T, class... Args>
    static void NotSame(const T* expected, const T* actual, std::string_view msg = {}, const Args&... args)
    {
        if (expected == actual)
            FailWith(Format("{0} expected, but is same as {1} actual.", TextOf(expected), TextOf(actual)), msg,
                     args...);
    }

    /// Always fails: "Should not reach this point.", or the caller's message.
    template <class... Args> static void Fail(std::string_view msg = {}, const Args&... args)
    {
        FailWith("Should not reach this point.", msg, args...);
    }

    static void EnableAssertCallback(Callback callback);
    static void DisableAssertCallback();

private:
    // The caller's message replaces the default instead of joining it: `Equal(3, 4, "Bad count")`
    // reports "Bad count" without the 3 and the 4. The default is used as it stands, since values
    // already written into it may contain braces that must not be read as placeholders.
    template <class... Args>
    static void FailWith(std::string_view defaultMessage, std::string_view msg, const Args&... args)
    {
        const std::array<FormatArg, sizeof...(Args)> arguments{FormatArg(args)...};
        Raise(msg.empty() ? std::string(defaultMessage) : FormatLeniently(Culture::Invariant, msg, arguments));
    }

    // Null becomes an empty text, so that describing a failed `Same` or `NotSame` never
    // dereferences it.
    template <class T> static std::string TextOf(const T* value) { return value ? ToText(*value) : std::string(); }

    static void Raise(const std::string& message);
};

} // namespace Corvane::Core
