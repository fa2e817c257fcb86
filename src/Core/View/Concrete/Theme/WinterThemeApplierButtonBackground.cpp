/*
 * Swaps two icon nodes as a pair. If either is missing both keep their state, so a button with one
 * icon never loses it.
 */
#include "Core/View/Concrete/Theme/WinterThemeApplierButtonBackground.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void WinterThemeApplierButtonBackground::ShowWinter(bool winter)
{
    Platform::Node* usual = _defaultIcon.Get();
    Platform::Node* wintry = _winterIcon.Get();
    if (!usual || !wintry)
        return;
    usual->SetActive(!winter);
    wintry->SetActive(winter);
}

} // namespace Quadrel::Core
