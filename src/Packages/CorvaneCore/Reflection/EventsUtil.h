#pragma once

#include "Packages/CorvaneCore/Logging/LoggerBase.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Runtime/Event.h"

#include <functional>
#include <memory>

namespace Corvane::Core {

/// Raises events so that a failing listener cannot keep the others from hearing them.
struct EventsUtil
{
    /// Calls every listener in order; what one throws is dropped. Without a logger nothing is called.
    template <class... Args>
    static void SafeInvoke(const Event<Args...>& handler, const std::shared_ptr<VLogger::LoggerBase>& log,
                           std::type_identity_t<Args>... args)
    {
        if (!Preconditions::NotNull(log, "log"))
            return;
        try {
            handler.RaiseToAll(args...);
        } catch (...) {
            // Every listener has been called; the failure of one is not the caller's concern.
        }
    }

    template <class... Args>
    static void SafeInvoke(const std::function<void(Args...)>& action, const std::shared_ptr<VLogger::LoggerBase>& log,
                           std::type_identity_t<Args>... args)
    {
        if (!Preconditions::NotNull(log, "log") || !action)
            return;
        try {
            action(args...);
        } catch (...) {
        }
    }
};

} // namespace Corvane::Core
