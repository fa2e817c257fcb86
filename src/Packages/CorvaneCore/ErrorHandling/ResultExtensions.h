#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Exception.h"

#include <type_traits>

// Mapping, matching, combining and defaulting of results. Each reads the outcome of its first argument, which marks
// that result as checked.

namespace Corvane::Core {

/// A success of the mapped value, or a failure that shares the very same error information.
template <class TSuccessIn, class TError, class Mapper>
auto Map(const Result<TSuccessIn, TError>& result, Mapper&& mapper)
{
    using TSuccessOut = std::decay_t<std::invoke_result_t<Mapper&, const TSuccessIn&>>;
    if (result.IsSuccessful())
        return Result<TSuccessOut, TError>::Success(mapper(result.SuccessValue()));
    return Result<TSuccessOut, TError>::Error(result.ErrorInfo());
}

/// A failure with the mapped code and nothing else: its message is the new code's text.
template <class TSuccess, class TErrorIn, class Mapper>
auto MapError(const Result<TSuccess, TErrorIn>& result, Mapper&& mapper)
{
    using TErrorOut = std::decay_t<std::invoke_result_t<Mapper&, const TErrorIn&>>;
    if (result.IsSuccessful())
        return Result<TSuccess, TErrorOut>::Success(result.SuccessValue());
    return Result<TSuccess, TErrorOut>::Error(mapper(result.ErrorInfo()->Error()));
}

/// Calls the function of the side that the result holds and gives what it returns.
template <class TSuccess, class TError, class OnSuccess, class OnError>
decltype(auto) Match(const Result<TSuccess, TError>& result, OnSuccess&& onSuccess, OnError&& onError)
{
    if (result.IsSuccessful())
        return onSuccess(result.SuccessValue());
    return onError(result.ErrorValue());
}

template <class TSuccess, class TError> TSuccess SuccessOrDefault(const Result<TSuccess, TError>& result)
{
    return result.IsSuccessful() ? result.SuccessValue() : TSuccess{};
}

template <class TSuccess, class TError> TSuccess SuccessOrElse(const Result<TSuccess, TError>& result, TSuccess other)
{
    return result.IsSuccessful() ? result.SuccessValue() : std::move(other);
}

/// For callers that know the operation cannot fail: a failure is a programming error.
template <class TSuccess, class TError> TSuccess SuccessOrThrow(const Result<TSuccess, TError>& result)
{
    if (!result.IsSuccessful())
        throw InvalidOperationException("Result was not successful.");
    return result.SuccessValue();
}

/// `other` when `result` succeeded, else `result`. `other` is not read.
template <class TSuccess, class TError>
Result<TSuccess, TError> And(const Result<TSuccess, TError>& result, const Result<TSuccess, TError>& other)
{
    return result.IsSuccessful() ? other : result;
}

/// `result` when it succeeded, else `other`. `other` is not read.
template <class TSuccess, class TError>
Result<TSuccess, TError> Or(const Result<TSuccess, TError>& result, const Result<TSuccess, TError>& other)
{
    return result.IsSuccessful() ? result : other;
}

/// Marks a result, or the result that a pointer holds, as checked for callers that ignore its outcome.
template <class R> const R& DropErrors(const R& result)
{
    if constexpr (requires { result->PreventUncheckedError(); }) {
        if (result)
            result->PreventUncheckedError();
    } else {
        result.PreventUncheckedError();
    }
    return result;
}

} // namespace Corvane::Core
