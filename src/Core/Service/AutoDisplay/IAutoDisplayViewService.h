#pragma once

#include "Core/Controller/IAutoDisplayable.h"
#include "Core/Controller/IController.h"
#include "Core/Utils/IContextClearable.h"

#include <memory>

namespace Quadrel::Core {

/// The queue of self-opening popups: one at a time, the lowest priority first. A context clear empties it.
class IAutoDisplayViewService : public IContextClearable
{
public:
    /// Called for every hidden controller; frees the turn or drops a waiting request of an auto-displayable one.
    virtual void ViewClosed(const std::shared_ptr<IController>& controller) = 0;
    /// True once the displayable's turn has come; false when the request was cancelled.
    virtual Task<bool> RequestDisplay(std::shared_ptr<IAutoDisplayable> displayable) = 0;
};

} // namespace Quadrel::Core
