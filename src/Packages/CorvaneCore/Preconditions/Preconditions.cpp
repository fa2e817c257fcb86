/*
 * Builds the text of a failed check, shows it to the installed callback and returns it as the
 * result. The callback sits behind a mutex that is held only to swap or copy the pointer.
 */
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Packages/CorvaneCore/Preconditions/PreconditionsResult.h"

#include <memory>
#include <mutex>

namespace Corvane::Core {

namespace {

struct FailureSink
{
    std::mutex Mutex;
    std::shared_ptr<const Preconditions::FailCallback> Callback;
};

FailureSink& Sink()
{
    static FailureSink sink;
    return sink;
}

// Returns a shared copy, so the callback runs outside the lock and may itself make checks or
// replace the callback. It also stays alive if another thread disables it meanwhile, and can thus
// still be called shortly after that.
std::shared_ptr<const Preconditions::FailCallback> CurrentCallback()
{
    const std::scoped_lock lock(Sink().Mutex);
    return Sink().Callback;
}

} // namespace

void Preconditions::EnablePreconditionFailCallback(FailCallback callback)
{
    // An empty function is stored as null, which has the same effect as disabling.
    auto installed = callback ? std::make_shared<const FailCallback>(std::move(callback)) : nullptr;
    const std::scoped_lock lock(Sink().Mutex);
    Sink().Callback = std::move(installed);
}

void Preconditions::DisablePreconditionFailCallback()
{
    const std::scoped_lock lock(Sink().Mutex);
    Sink().Callback.reset();
}

PreconditionsResult Preconditions::Fail(std::string_view defaultMessage, std::string_view customMessage,
                                        FormatArgs args)
{
    std::string message = "Precondition Failed! ";
    message += defaultMessage;
    if (!customMessage.empty()) {
        // The caller's message sees its own arguments first and the check's message after them, as one list.
        std::vector<FormatArg> arguments(args.begin(), args.end());
        // With two arguments from the caller, `{0}` and `{1}` are theirs and `{2}` is the check's
        // message.
        arguments.emplace_back(defaultMessage);
        message += ' ';
        try {
            message += FormatWith(Culture::Invariant, customMessage, arguments);
        } catch (const FormatException&) {
            message += FormatLeniently(Culture::Invariant, customMessage, args);
        }
    }
    if (const auto callback = CurrentCallback())
        (*callback)(message);
    return PreconditionsResult(std::move(message));
}

} // namespace Corvane::Core
