#pragma once

#include "Core/Service/Tracking/ITrackable.h"
#include "Runtime/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The path of screens the user went through: screens are pushed when shown and popped when closed.
class ILocalTrackingService : public virtual Object
{
public:
    virtual void PageOpened(const std::shared_ptr<ITrackable>& trackable) = 0;
    virtual void PageClosed(const std::shared_ptr<ITrackable>& trackable) = 0;
    /// The names of the top `maxDepth` pages, oldest first, joined by "/"; empty with no page open.
    virtual std::string GetActivePath(int maxDepth) const = 0;
    /// The name of the page below the top one; absent with fewer than two.
    virtual std::optional<std::string> GetParentPath() const = 0;
};

} // namespace Quadrel::Core
