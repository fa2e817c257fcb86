/*
 * Sizes a group of texts in two passes, since `Apply` reads the font sizes that `Fit` made the
 * texts find.
 */
#include "Core/Utils/Interface/TextSizeSynchronizer.h"

#include <algorithm>
#include <optional>

namespace Quadrel::Core {

void TextSizeSynchronizer::Fit()
{
    for (auto* text : _texts)
        text->FitAutomatically();
}

void TextSizeSynchronizer::Apply()
{
    std::optional<float> smallest;
    for (const auto* text : _texts) {
        // The first active text seeds the minimum with its own size.
        if (text->IsActiveInHierarchy())
            smallest = std::min(smallest.value_or(text->FontSize()), text->FontSize());
    }
    if (!smallest)
        return;
    for (auto* text : _texts)
        text->SetFixedSize(*smallest);
}

} // namespace Quadrel::Core
