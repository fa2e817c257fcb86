#pragma once

#include "Core/View/Interface/IViewGenerator.h"

#include <memory>

namespace Quadrel::Core {

class IThemeService;

/// The view generator that controllers see: it asks for the active theme's variant of a login, main or lobby view
/// ("Theme" + theme + view, such as `ThemeSummerLoginView`) and forwards everything else unchanged. It keeps no state,
/// so a change of theme applies to the views requested after it.
class ViewGeneratorThemeDecorator final : public IViewGenerator
{
public:
    ViewGeneratorThemeDecorator(std::shared_ptr<IViewGenerator> viewGenerator,
                                std::shared_ptr<IThemeService> themeService);

    Task<ViewData> GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type) override;
    using IViewGenerator::GetViewInWorld;
    Task<ObjectViewData> GetViewInWorld(ViewName name, ViewType type) override;
    void OnViewDisposed(ViewName name, LayerName layer, int sortingOrder) override;
    void ChangeGameParentRenderState(bool isRendering) override;

    /// The themed variant of `name` under the active theme, or `name` itself when the theme has no themed views or
    /// no variant of this one.
    ViewName GetViewName(ViewName name) const;

private:
    std::shared_ptr<IViewGenerator> _viewGenerator;
    std::shared_ptr<IThemeService> _themeService;
};

} // namespace Quadrel::Core
