/*
 * Turns a caught or stored exception into separate facts, a text or a console entry. `Inspect`
 * unpacks a pointer and hands the caught object to `FactsOf`; `TextOf` joins the facts and goes
 * back through `Describe` for the cause, so a chain of causes is followed to its end.
 */
#include "Runtime/Exception.h"

#include "Runtime/Console.h"

#include <string_view>

namespace Runtime {
namespace {

ExceptionFacts FactsOf(const std::exception& error)
{
    // Only the project's own exceptions carry a trace and a cause; others get an empty trace and a
    // null cause.
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return {.TypeName = TypeNameOf(typeid(error)),
            .FullTypeName = FullTypeNameOf(typeid(error)),
            .Message = error.what(),
            .Trace = ours ? ours->Trace() : "",
            .Inner = ours ? ours->Inner() : nullptr};
}

std::string TextOf(const ExceptionFacts& facts)
{
    std::string text = facts.FullTypeName + ": " + facts.Message;
    // The cause brings its own trace along, so the text reads "A: x ---> B: y", then B's trace,
    // then A's.
    if (facts.Inner)
        text += " ---> " + Describe(facts.Inner);
    if (!facts.Trace.empty())
        text += "\n" + facts.Trace;
    return text;
}

} // namespace

Exception::Exception(std::string message, std::exception_ptr inner, std::source_location origin) :
    _message(std::move(message)), _inner(std::move(inner)), _origin(origin)
{}

std::string Exception::Trace() const
{
    const std::string_view path = _origin.file_name();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // name; "src/Runtime/Format.cpp" is cut to "Format.cpp".
    return "  at " + std::string(path.substr(path.rfind('/') + 1)) + ":" + std::to_string(_origin.line());
}

ExceptionFacts Inspect(const std::exception_ptr& error)
{
    // An `exception_ptr` shows its content only when rethrown. The facts are copies, so they
    // outlive the caught object.
    try {
        if (error)
            std::rethrow_exception(error);
        return {};
    } catch (const std::exception& caught) {
        return FactsOf(caught);
    } catch (...) {
        return {.TypeName = "Unknown", .FullTypeName = "Unknown", .Message = "An unknown exception"};
    }
}

std::string Describe(const std::exception_ptr& error)
{
    return error ? TextOf(Inspect(error)) : "";
}

std::string Describe(const std::exception& error)
{
    return TextOf(FactsOf(error));
}

void ReportException(const std::exception_ptr& error) noexcept
{
    if (!error || Holds<CanceledException>(error))
        return;
    const ExceptionFacts facts = Inspect(error);
    Console::Write(LogType::Exception, facts.TypeName + ": " + facts.Message, facts.Trace);
}

} // namespace Runtime
