#pragma once

#include "Tools/Developer/IDebugOptionContainer.h"

#include <string>
#include <vector>

namespace Quadrel::Tools {

class GameTester;

/// Opens the ads debug menu over the game, in place of the tester panel.
class DebugOptionsAds final : public IDebugOptionContainer
{
public:
    explicit DebugOptionsAds(GameTester& tester) : _tester(tester) {}
    std::string Name() const override { return "Ads"; }
    std::vector<DebugOperation> Operations() override;

private:
    GameTester& _tester;
};

} // namespace Quadrel::Tools
