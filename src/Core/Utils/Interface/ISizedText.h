#pragma once

namespace Quadrel::Core {

/// A text whose size can be fitted automatically or fixed. The view layer implements it over its label.
class ISizedText
{
public:
    virtual ~ISizedText() = default;
    virtual bool IsActiveInHierarchy() const = 0;
    /// Turns automatic fitting on and lays the text out again, so that it takes its own best size.
    virtual void FitAutomatically() = 0;
    virtual float FontSize() const = 0;
    /// Turns automatic fitting off and lays the text out at this size.
    virtual void SetFixedSize(float size) = 0;
};

} // namespace Quadrel::Core
