/*
 * Picks out the appliers of one theme, skipping null entries; with no match the list is empty. The
 * pointers returned are borrowed.
 */
#include "Core/View/Concrete/Theme/ThemeApplierBase.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

std::vector<ThemeApplierBase*> GetThemeByType(std::span<ThemeApplierBase* const> appliers, ThemeType theme)
{
    std::vector<ThemeApplierBase*> found;
    for (ThemeApplierBase* applier : appliers)
        if (applier && applier->GetThemeType() == theme)
            found.push_back(applier);
    return found;
}

} // namespace Quadrel::Core
