#pragma once

#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"

namespace Corvane::Ads::Managed {

/// The managed engine serves no dynamic ad placements: this implements the contract by doing nothing, and raises
/// none of its events.
class UniZuvaDynamicAdPlacement final : public DynamicAdPlacement
{
public:
    UniZuvaDynamicAdPlacement(OptionalText slotName, int /*maxWidth*/, int /*maxHeight*/) :
        DynamicAdPlacement(std::move(slotName), std::nullopt)
    {}

    void SetPosition(int, int, int, int) override {}
    void Precache() override {}
    void Show() override {}
    void Hide() override {}

protected:
    void Dispose(bool) override {}
};

} // namespace Corvane::Ads::Managed
