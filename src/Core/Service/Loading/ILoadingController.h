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
    /// Shows the overlay; after `timeout` (when above zero) hides it and runs `onDismissed`.
    virtual void ShowWithTimeout(TimeSpan timeout, std::function<void()> onDismissed) = 0;
};

} // namespace Quadrel::Core
