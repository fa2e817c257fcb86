/*
 * Puts a theme lookup in front of another view generator. Both kinds of view request pass their
 * name through GetViewName, which reads the active theme anew each time, and then go to the
 * wrapped generator; the other calls go straight through.
 */
#include "Core/View/ViewGeneratorThemeDecorator.h"

#include "Core/Service/Theme/IThemeService.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {
namespace {

/// Only the themes that ship their own packaged screens have themed view names.
bool HasThemedViews(ThemeType theme)
{
    // A theme missing from this list gets the plain views even if ViewName has variants for it.
    return theme == ThemeType::Autumn || theme == ThemeType::Spring || theme == ThemeType::Summer ||
           theme == ThemeType::ThemePark;
}

} // namespace

ViewGeneratorThemeDecorator::ViewGeneratorThemeDecorator(std::shared_ptr<IViewGenerator> viewGenerator,
                                                         std::shared_ptr<IThemeService> themeService) :
    _viewGenerator(std::move(viewGenerator)), _themeService(std::move(themeService))
{
    // Tests the members because the parameters have already been moved from. The other methods use
    // both pointers without checking.
    if (!_viewGenerator || !_themeService)
        throw ArgumentException("The theme decorator needs a view generator and a theme service");
}

Task<ViewData> ViewGeneratorThemeDecorator::GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type)
{
    return _viewGenerator->GetView(GetViewName(name), layer, sortingOrder, type);
}

Task<ObjectViewData> ViewGeneratorThemeDecorator::GetViewInWorld(ViewName name, ViewType type)
{
    return _viewGenerator->GetViewInWorld(GetViewName(name), type);
}

void ViewGeneratorThemeDecorator::OnViewDisposed(ViewName name, LayerName layer, int sortingOrder)
{
    // The name goes on as given: a lookup here could yield another name than the request did if
    // the theme changed in between.
    _viewGenerator->OnViewDisposed(name, layer, sortingOrder);
}

void ViewGeneratorThemeDecorator::ChangeGameParentRenderState(bool isRendering)
{
    _viewGenerator->ChangeGameParentRenderState(isRendering);
}

ViewName ViewGeneratorThemeDecorator::GetViewName(ViewName name) const
{
    const ThemeType theme = _themeService->GetActiveTheme();
    if (!HasThemedViews(theme))
        return name;
    // The enumerators' spelling is the link: Summer and LoginView give ThemeSummerLoginView.
    // Renaming one side brings no error, just the plain view through the fallback below.
    const std::string themed = Format("Theme{0}{1}", EnumName(theme), EnumName(name));
    return ParseEnum<ViewName>(themed).value_or(name);
}

} // namespace Quadrel::Core
