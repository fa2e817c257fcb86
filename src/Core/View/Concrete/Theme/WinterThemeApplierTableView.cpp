/*
 * Shows the winter container and hands the lights to the shared sequence.
 */
#include "Core/View/Concrete/Theme/WinterThemeApplierTableView.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void WinterThemeApplierTableView::Activate()
{
    if (_winterUIContainer)
        _winterUIContainer->SetActive(true);
}

void WinterThemeApplierTableView::Deactivate()
{
    if (_winterUIContainer)
        _winterUIContainer->SetActive(false);
}

void WinterThemeApplierTableView::StartAnimations()
{
    // A call made while the node is hidden starts nothing, so it has to be repeated once the node
    // is shown.
    if (!NodeOrNull() || !GetNode().ActiveInHierarchy())
        return;
    _lightSequence.Play(this, _lights);
}

} // namespace Quadrel::Core
