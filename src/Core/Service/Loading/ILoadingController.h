#pragma once

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <functional>

namespace Quadrel::Core {

/// The app-wide loading overlay. There is no nesting: one `Hide` removes it however many `Show` calls came before.
class ILoadingController : public virtual Object
{
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsActive() const = 0;
    /// Shows the overlay; after `timeoutSeconds` (when above 0) hides it and runs `onDismissed`.
    virtual void ShowWithTimeout(int timeoutSeconds, std::function<void()> onDismissed) = 0;
    /// The same for a named wait, in whole seconds.
    void ShowWithTimeout(TimeSpan timeout, std::function<void()> onDismissed)
    {
        ShowWithTimeout(static_cast<int>(timeout.WholeSeconds()), std::move(onDismissed));
    }
};

} // namespace Quadrel::Core
