#pragma once

#include "Packages/CorvaneCore/ErrorHandling/ErrorCode.h"

#include <exception>
#include <optional>

namespace Corvane::Core {

using ErrorInfoPtr = std::shared_ptr<const ErrorInfo<>>;
template <class TError> using TypedErrorInfoPtr = std::shared_ptr<const ErrorInfo<TError>>;

/// Describes one error: its code, a message, the exception behind it and the error that caused it. Immutable, and
/// shared between the results that report it.
template <> class ErrorInfo<>
{
public:
    /// Without a message, the message is the code's text, else the inner error's message, else the exception's.
    /// An empty message is a message.
    explicit ErrorInfo(ErrorCode error, std::optional<std::string> message = std::nullopt,
                       ErrorInfoPtr innerError = nullptr, std::exception_ptr exception = nullptr);
    virtual ~ErrorInfo();

    const ErrorCode& Error() const { return _error; }
    const std::string& Message() const { return _message; }
    const std::exception_ptr& Exception() const { return _exception; }
    const ErrorInfoPtr& InnerError() const { return _innerError; }

    /// "Error=..., Message=...." followed by the chain of inner errors, one a line; with an exception, its type,
    /// message and trace in place of the chain.
    std::string ToString() const;

private:
    ErrorCode _error;
    std::string _message;
    std::exception_ptr _exception;
    ErrorInfoPtr _innerError;
};

/// The same, with a code of a known type (as a rule an enumeration) that hides the untyped one.
template <class TError> class ErrorInfo<TError> : public ErrorInfo<>
{
public:
    explicit ErrorInfo(TError error, std::optional<std::string> message = std::nullopt,
                       ErrorInfoPtr innerError = nullptr, std::exception_ptr exception = nullptr) :
        ErrorInfo<>(ErrorCode(error), std::move(message), std::move(innerError), std::move(exception)),
        _typedError(std::move(error))
    {}

    const TError& Error() const { return _typedError; }

private:
    TError _typedError;
};

} // namespace Corvane::Core
