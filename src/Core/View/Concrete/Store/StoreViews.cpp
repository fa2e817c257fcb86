/*
 * Returns a one-entry table that ties the store's view name to StoreView.
 */
#include "Core/View/Concrete/Store/StoreViews.h"

#include "Core/View/Concrete/Store/StoreView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> StoreViews()
{
    return {
        {ViewName::StoreView, ViewOf<StoreView>("Store", "StoreView")},
    };
}

} // namespace Quadrel::Core
