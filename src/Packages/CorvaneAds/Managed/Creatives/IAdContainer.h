#pragma once

namespace Corvane::Ads::Managed {

/// A full-screen container that a creative is shown in.
class IAdContainer
{
public:
    virtual ~IAdContainer() = default;
    virtual void CloseAd() = 0;
};

} // namespace Corvane::Ads::Managed
