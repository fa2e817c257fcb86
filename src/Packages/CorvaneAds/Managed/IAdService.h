#pragma once

namespace Corvane::Ads::Managed {

/// A part of the managed engine that is started and stopped with it.
class IAdService
{
public:
    virtual ~IAdService() = default;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

} // namespace Corvane::Ads::Managed
