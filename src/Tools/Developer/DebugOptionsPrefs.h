#pragma once

#include "Tools/Developer/IDebugOptionContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Tools {

/// Forgets what the preferences keep: all of it, or one key, and today's game count.
class DebugOptionsPrefs final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsPrefs(const Locator& locator);
    std::string Name() const override { return "Preferences"; }
    std::vector<DebugOperation> Operations() override;

private:
    struct Services;
    std::shared_ptr<Services> _services;
};

} // namespace Quadrel::Tools
