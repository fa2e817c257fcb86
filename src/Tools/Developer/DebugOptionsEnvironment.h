#pragma once

#include "Tools/Developer/IDebugOptionContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Tools {

/// Chooses the web environment of the next start: it is stored, the sign-in is forgotten and the app quits.
class DebugOptionsEnvironment final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsEnvironment(const Locator& locator);
    std::string Name() const override { return "Environment"; }
    std::vector<DebugOperation> Operations() override;

    /// Dev 0, Test 1, Production 2.
    void SwitchTo(int environment);

private:
    struct Services;
    std::shared_ptr<Services> _services;
};

} // namespace Quadrel::Tools
