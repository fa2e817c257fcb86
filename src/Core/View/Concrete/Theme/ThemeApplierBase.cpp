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

ThemeContainerApplier::ThemeContainerApplier(ThemeType theme, Platform::Node& container) :
    _theme(theme), _container(&container)
{}

void ThemeContainerApplier::Activate()
{
    if (_container)
        _container->SetActive(true);
}

void ThemeContainerApplier::Deactivate()
{
    if (_container)
        _container->SetActive(false);
}

void ThemeOwnNodeApplier::Activate()
{
    GetNode().SetActive(true);
}

void ThemeOwnNodeApplier::Deactivate()
{
    GetNode().SetActive(false);
}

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
