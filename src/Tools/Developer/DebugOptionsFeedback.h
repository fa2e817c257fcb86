#pragma once

#include "Tools/Developer/IDebugOptionContainer.h"

#include <string>
#include <vector>

namespace Quadrel::Tools {

class GameTester;

/// Sends a report as a player before sign-in would, or opens the overlay's feedback box.
class DebugOptionsFeedback final : public IDebugOptionContainer
{
public:
    DebugOptionsFeedback(const Locator& locator, GameTester& tester);
    std::string Name() const override { return "Feedback"; }
    std::vector<DebugOperation> Operations() override;

private:
    GameTester& _tester;
};

} // namespace Quadrel::Tools
