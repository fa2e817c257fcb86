#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/LayerName.h"
#include "Core/View/Interface/ViewName.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// A created UI view with the name (after any theme substitution), layer and sorting order it was created under,
/// which its controller hands back when it disposes the view. The view is held weakly: the scene owns it.
struct ViewData
{
    Handle<IView> View;
    Core::ViewName ViewName = Core::ViewName::LoginView;
    Core::LayerName LayerName = Core::LayerName::Default;
    int SortingOrder = 0;
};

/// A created world-space view, always on the game layer with order 0.
struct ObjectViewData
{
    ObjectViewData() = default;
    ObjectViewData(Handle<IView> objectView, Core::ViewName viewName) :
        ObjectView(std::move(objectView)), ViewName(viewName)
    {}

    Handle<IView> ObjectView;
    Core::ViewName ViewName = Core::ViewName::Tile;
    Core::LayerName LayerName = Core::LayerName::Game;
    int SortingOrder = 0;
};

} // namespace Quadrel::Core
