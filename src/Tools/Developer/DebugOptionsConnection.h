#pragma once

#include "Tools/Developer/IDebugOptionContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Tools {

/// Drops the game-server connection, as a lost network would.
class DebugOptionsConnection final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsConnection(const Locator& locator);
    std::string Name() const override { return "Connection"; }
    std::vector<DebugOperation> Operations() override;

private:
    std::shared_ptr<const Locator> _keep;
    std::function<void()> _disconnect;
};

} // namespace Quadrel::Tools
