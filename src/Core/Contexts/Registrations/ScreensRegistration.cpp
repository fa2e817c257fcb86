#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Loading/LoadingController.h"
#include "Core/Service/Loading/TransitionController.h"
#include "Core/Service/Theme/ThemeService.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Core/View/ViewGeneratorThemeDecorator.h"

namespace Quadrel::Core::Registrations {

void RegisterScreens(const std::shared_ptr<Locator>& common, const std::shared_ptr<IViewGenerator>& views)
{
    const auto theme = New<ThemeService>(*common);
    common->Add<IThemeService>(theme);
    const auto viewGenerator = New<ViewGeneratorThemeDecorator>(views, theme);
    common->Add<IViewGenerator>(viewGenerator);
    common->Add<ILoadingController>(New<LoadingController>(viewGenerator));
    common->Add<ITransitionController>(New<TransitionController>(viewGenerator));
}

} // namespace Quadrel::Core::Registrations
