#pragma once

#include "Core/Utils/Interface/ISizedText.h"

#include <vector>

namespace Quadrel::Core {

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
