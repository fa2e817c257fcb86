#pragma once

#include "Core/View/Interface/ViewData.h"

#include <typeinfo>

namespace Quadrel::Core {

/// What a request asks of the created view's type: a view of the wrong type fails the request.
struct ViewType
{
    const std::type_info* Type = &typeid(IView);
    bool (*Accepts)(const IView& view) = [](const IView&) { return true; };

    template <class T> static ViewType Of()
    {
        return {&typeid(T), [](const IView& view) { return dynamic_cast<const T*>(&view) != nullptr; }};
    }
};

/// Loads views by name, onto a UI layer with a sorting order or into world space under the game layout parent. A
/// load never completes inside its request; a failed one faults its task with a `TarvoException`.
class IViewGenerator : public virtual Object
{
public:
    virtual Task<ViewData> GetView(ViewName name, LayerName layer, int sortingOrder, ViewType type) = 0;
    virtual Task<ObjectViewData> GetViewInWorld(ViewName name, ViewType type) = 0;
    /// A controller disposed the view it got with these values.
    virtual void OnViewDisposed(ViewName name, LayerName layer, int sortingOrder) = 0;
    virtual void ChangeGameParentRenderState(bool isRendering) = 0;

    template <class T> Task<ViewData> GetViewFromBottom(ViewName name, int sortingOrder = 0)
    {
        return GetView(name, LayerName::BottomUI, sortingOrder, ViewType::Of<T>());
    }
    template <class T> Task<ViewData> GetViewFromMiddle(ViewName name, int sortingOrder = 0)
    {
        return GetView(name, LayerName::MiddleUI, sortingOrder, ViewType::Of<T>());
    }
    template <class T> Task<ViewData> GetViewFromTop(ViewName name, int sortingOrder = 0)
    {
        return GetView(name, LayerName::TopUI, sortingOrder, ViewType::Of<T>());
    }
    template <class T> Task<ViewData> GetViewFromOverlay(ViewName name, int sortingOrder = 0)
    {
        return GetView(name, LayerName::Overlay, sortingOrder, ViewType::Of<T>());
    }
    template <class T> Task<ViewData> GetViewFromDefault(ViewName name, int sortingOrder = 0)
    {
        return GetView(name, LayerName::Default, sortingOrder, ViewType::Of<T>());
    }
    template <class T> Task<ObjectViewData> GetViewInWorld(ViewName name)
    {
        return GetViewInWorld(name, ViewType::Of<T>());
    }
};

} // namespace Quadrel::Core
