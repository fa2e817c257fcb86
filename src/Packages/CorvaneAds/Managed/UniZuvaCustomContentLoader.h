#pragma once

#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"

namespace Corvane::Ads::Managed {

/// The managed engine serves no custom content: this loader does nothing, and raises none of its events.
class UniZuvaCustomContentLoader final : public CustomContentLoader
{
public:
    void loadCustomContent(const OptionalText&) override {}
    /// Nothing: the engine has no custom content to make.
    ContentLoadedEventArgs CreateCustomContent(const std::string&) override { return {}; }

protected:
    void Dispose(bool) override {}
};

} // namespace Corvane::Ads::Managed
