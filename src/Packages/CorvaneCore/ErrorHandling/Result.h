#pragma once

#include "Packages/CorvaneCore/ErrorHandling/CheckedFlag.h"
#include "Packages/CorvaneCore/ErrorHandling/ErrorInfo.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Runtime/Event.h"

#include <vector>

namespace Corvane::Core {

template <class... T> class Result;

struct ResultEventArgs
{
    const Core::Result<>& Result;
};

struct UncheckedErrorEventArgs
{
    std::string StackTrace;
    const Core::Result<>& Result;

    std::string ToString() const;
};

/// The outcome of an operation that can fail for an expected reason: a success, or a failure with an `ErrorInfo`.
/// The kit returns these instead of throwing. `Result<TError>` types the error code and `Result<TSuccess, TError>`
/// adds the value of a success; each is a `Result<>`.
///
/// Reading the outcome marks the result as checked. Reading the wrong side never throws: it reports a failed
/// precondition and yields a default. Results are values; copies share their error information.
template <> class Result<>
{
public:
    static Result Success() { return Result(); }
    static Result Error(ErrorCode error, std::optional<std::string> message = std::nullopt,
                        ErrorInfoPtr innerError = nullptr, std::exception_ptr e = nullptr)
    {
        return Result(std::make_shared<const Core::ErrorInfo<>>(std::move(error), std::move(message),
                                                                std::move(innerError), std::move(e)));
    }
    /// `useErrorInfo` only tells this form apart from the one above. It takes a `bool` and nothing that converts to
    /// one, so that `Error({}, "text")` means a code and a message and never a missing error information.
    template <std::same_as<bool> TFlag = bool>
    static Result Error(ErrorInfoPtr errorInfo, [[maybe_unused]] TFlag useErrorInfo = true)
    {
        return Result(std::move(errorInfo));
    }

    bool IsSuccessful() const
    {
        _errorChecked.Set(true);
        return _isSuccessful;
    }
    bool PeekSuccessful() const { return _isSuccessful; }
    /// Null for a success.
    ErrorInfoPtr ErrorInfo() const
    {
        _errorChecked.Set(true);
        return _errorInfo;
    }
    /// The code of a failure; nothing, and a failed precondition, for a success.
    ErrorCode ErrorValue() const;

    bool IsErrorChecked() const { return _errorChecked.Get(); }
    Result& ResetErrorCheck()
    {
        _errorChecked.Set(false);
        return *this;
    }
    void PreventUncheckedError() const { _errorChecked.Set(true); }

    /// "Success", or "Error: " and the error's text.
    std::string ToString() const;

    static bool TrackAllResults();
    static void TrackAllResults(bool track);
    /// Swaps in a new tracking list and returns the old one. Nothing adds to it.
    static std::vector<Result> DrainTrackedResults();

    /// Raised by nothing; kept for listeners that subscribe.
    static Event<const UncheckedErrorEventArgs&>& UncheckedError();
    /// Raised on the creating thread for every failed result, before its constructor returns.
    static Event<const ResultEventArgs&>& AnyError();

protected:
    Result() = default;
    explicit Result(ErrorInfoPtr errorInfo);

    /// The error without marking the result as checked.
    const ErrorInfoPtr& PeekErrorInfo() const { return _errorInfo; }

private:
    bool _isSuccessful = true;
    ErrorInfoPtr _errorInfo;
    CheckedFlag _errorChecked;
};

template <class TError> class Result<TError> : public Result<>
{
public:
    using ErrorType = TError;

    static Result Success() { return Result(); }
    static Result Error(TError error, std::optional<std::string> errorMessage = std::nullopt,
                        ErrorInfoPtr innerError = nullptr, std::exception_ptr exception = nullptr)
    {
        return Result(std::make_shared<const Core::ErrorInfo<TError>>(std::move(error), std::move(errorMessage),
                                                                      std::move(innerError), std::move(exception)));
    }
    static Result Error(TypedErrorInfoPtr<TError> errorInfo) { return Result(std::move(errorInfo)); }

    TypedErrorInfoPtr<TError> ErrorInfo() const
    {
        Result<>::ErrorInfo();
        return _error;
    }
    /// The typed code of a failure; the default of `TError`, and a failed precondition, for a success.
    TError ErrorValue() const
    {
        if (!Preconditions::False(PeekSuccessful()))
            return TError{};
        PreventUncheckedError();
        return _error ? _error->Error() : TError{};
    }
    Result& ResetErrorCheck()
    {
        Result<>::ResetErrorCheck();
        return *this;
    }

protected:
    Result() = default;
    explicit Result(TypedErrorInfoPtr<TError> errorInfo) : Result<>(errorInfo), _error(std::move(errorInfo)) {}

    const TypedErrorInfoPtr<TError>& PeekError() const { return _error; }

private:
    TypedErrorInfoPtr<TError> _error;
};

template <class TSuccess, class TError> class Result<TSuccess, TError> : public Result<TError>
{
public:
    using SuccessType = TSuccess;

    static Result Success(TSuccess value) { return Result(std::move(value)); }
    static Result Error(TError error, std::optional<std::string> errorMessage = std::nullopt,
                        ErrorInfoPtr innerError = nullptr, std::exception_ptr exception = nullptr)
    {
        return Result(std::make_shared<const Core::ErrorInfo<TError>>(std::move(error), std::move(errorMessage),
                                                                      std::move(innerError), std::move(exception)));
    }
    static Result Error(TypedErrorInfoPtr<TError> errorInfo) { return Result(std::move(errorInfo)); }

    /// The value of a success; the default of `TSuccess`, and a failed precondition, for a failure. Leaves the
    /// result unchecked.
    const TSuccess& SuccessValue() const
    {
        static_cast<void>(Preconditions::True(this->PeekSuccessful()));
        return _value;
    }
    TSuccess GetValueOrDefaultOnError() const { return this->IsSuccessful() ? _value : TSuccess{}; }
    Result& ResetErrorCheck()
    {
        Result<>::ResetErrorCheck();
        return *this;
    }

    /// "Success: " and the value's text, or "Error: " and the error's.
    std::string ToString() const
    {
        if (this->PeekSuccessful())
            return Runtime::Format("Success: {0}", _value);
        return Result<>::ToString();
    }

protected:
    explicit Result(TSuccess value) : _value(std::move(value)) {}
    explicit Result(TypedErrorInfoPtr<TError> errorInfo) : Result<TError>(std::move(errorInfo)), _value{} {}

private:
    TSuccess _value{};
};

} // namespace Corvane::Core
