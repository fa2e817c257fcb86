#pragma once

#include "Packages/CorvaneAds/Formats/CustomContent.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"

// The managed engine serves neither custom content nor dynamic ad placements: these implement the contracts by
// doing nothing, and raise none of their events.

namespace Corvane::Ads::Managed {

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

class UniZuvaCustomContentLoader final : public CustomContentLoader
{
public:
    void loadCustomContent(const OptionalText&) override {}
    /// Nothing: the engine has no custom content to make.
    ContentLoadedEventArgs CreateCustomContent(const std::string&) override { return {}; }

protected:
    void Dispose(bool) override {}
};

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
