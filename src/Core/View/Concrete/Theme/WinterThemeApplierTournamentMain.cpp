/*
 * Shows the winter container and plays its lights through a sequence that exists only once
 * Activate has found the container. Deactivate only hides the container; the fades are stopped in
 * OnDisable.
 */
#include "Core/View/Concrete/Theme/WinterThemeApplierTournamentMain.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void WinterThemeApplierTournamentMain::Activate()
{
    if (!_winterUIContainer)
        return;
    _lightSequence.emplace();
    _winterUIContainer->SetActive(true);
}

void WinterThemeApplierTournamentMain::Deactivate()
{
    if (_winterUIContainer)
        _winterUIContainer->SetActive(false);
}

void WinterThemeApplierTournamentMain::StartAnimations()
{
    if (_lightSequence)
        _lightSequence->Play(this, _lights);
}

void WinterThemeApplierTournamentMain::OnDisable()
{
    if (_lightSequence)
        _lightSequence->Stop();
}

} // namespace Quadrel::Core
