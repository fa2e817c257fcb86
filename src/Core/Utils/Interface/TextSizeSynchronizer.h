#pragma once

#include <vector>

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

/// Gives a group of texts one font size, the smallest at which each of the active ones fits, after every language
/// change. The adjustment takes two frames: `Fit` lets each text find its own size; `Apply`, at the end of that
/// frame, gives all of them the smallest.
class TextSizeSynchronizer
{
public:
    explicit TextSizeSynchronizer(std::vector<ISizedText*> texts) : _texts(std::move(texts)) {}

    void Fit();
    /// Inactive texts take the size too but do not choose it; with no active text nothing changes.
    void Apply();

private:
    std::vector<ISizedText*> _texts;
};

} // namespace Quadrel::Core
