#pragma once

#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/Utils/IClearable.h"

#include <vector>

namespace Quadrel::Core {

/// The stack of tracked pages that are open, oldest first. Pages are held weakly: a page whose controller is gone
/// reads as absent, is skipped, and is dropped at the next opening. A page closed while not on top stays.
class LocalTrackingService final : public ILocalTrackingService, public IClearable
{
public:
    void PageOpened(const std::shared_ptr<ITrackable>& trackable) override;
    void PageClosed(const std::shared_ptr<ITrackable>& trackable) override;
    std::string GetActivePath(int maxDepth) const override;
    std::optional<std::string> GetParentPath() const override;
    void Clear() override { _pages.clear(); }

private:
    std::vector<std::weak_ptr<ITrackable>> _pages;
};

} // namespace Quadrel::Core
