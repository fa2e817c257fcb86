#pragma once

#include "Core/View/Interface/IViewGenerator.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quadrel::Core {

/// Loads a table view in world space, lets its controller adopt it, and hands it on as the controller base expects.
template <class TView>
Task<std::optional<ViewData>> LoadWorldView(std::shared_ptr<IViewGenerator> generator, ViewName name,
                                            std::function<void(const ObjectViewData&)> adopt)
{
    const ObjectViewData data = co_await generator->GetViewInWorld<TView>(name);
    adopt(data);
    co_return ViewData{data.ObjectView, data.ViewName, data.LayerName, data.SortingOrder};
}

} // namespace Quadrel::Core
