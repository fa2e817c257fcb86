#pragma once

#include "Packages/CorvaneAds/Formats/CustomContentBase.h"

namespace Corvane::Ads::Managed {

/// The managed engine serves no custom content: this implements the contract by doing nothing, and raises none of
/// its events.
class UniZuvaCustomContent final : public CustomContentBase
{
public:
    void TrackClicked(const OptionalText&) override {}
    void TrackAndHandleClicked(const OptionalText&) override {}
    void TrackDisplayed() override {}
    void TrackFailedToDisplay(const OptionalText&) override {}

protected:
    void Dispose(bool) override {}
};

} // namespace Corvane::Ads::Managed
