#pragma once

#include "Runtime/Namespace.h"

#include <exception>
#include <source_location>
#include <string>

namespace Runtime {

/// The base of everything that the project throws. It remembers its cause and the place where it was made.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr,
                       std::source_location origin = std::source_location::current());

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }
    const std::exception_ptr& Inner() const { return _inner; }
    std::string Trace() const;

private:
    std::string _message;
    std::exception_ptr _inner;
    std::source_location _origin;
};

/// Declares an exception type that adds nothing to its base but a name.
#define QUADREL_EXCEPTION(Name, Base)                                                                                  \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

QUADREL_EXCEPTION(ArgumentException, Exception);
QUADREL_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
QUADREL_EXCEPTION(CanceledException, Exception);
QUADREL_EXCEPTION(FormatException, Exception);
QUADREL_EXCEPTION(InvalidOperationException, Exception);
QUADREL_EXCEPTION(IoException, Exception);
QUADREL_EXCEPTION(NotSupportedException, Exception);
QUADREL_EXCEPTION(NullReferenceException, Exception);
QUADREL_EXCEPTION(ObjectDisposedException, InvalidOperationException);
QUADREL_EXCEPTION(TimeoutException, Exception);

/// What can be told of any exception, ours or not. All empty for none.
struct ExceptionFacts
{
    std::string TypeName;
    std::string FullTypeName;
    std::string Message;
    std::string Trace;
    std::exception_ptr Inner;
};

ExceptionFacts Inspect(const std::exception_ptr& error);

/// Type, message, causes and trace as one text.
std::string Describe(const std::exception_ptr& error);
std::string Describe(const std::exception& error);

template <class T> bool Holds(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const T&) {
        return true;
    } catch (...) {
    }
    return false;
}

/// Writes an exception that nobody handled to the console. A cancellation is an outcome, not a fault, and is not
/// written.
void ReportException(const std::exception_ptr& error) noexcept;

/// Runs one callback of a frame, pointer event or message, so that its failure cannot stop the others.
/// Answers whether it ran to its end.
template <class Function> bool Guarded(Function&& function) noexcept
{
    try {
        function();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace Runtime
