/*
 * Opens the VIP center and ties the loading overlay to the end of its load.
 */
#include "Core/Controller/Concrete/Vip/VipCenterOpener.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vip/IVipCenterController.h"
#include "Core/Service/Loading/ILoadingController.h"

namespace Quadrel::Core {

void OpenVipCenter(IContext& context, const std::shared_ptr<ILoadingController>& loading)
{
    const auto center = context.Open<IVipCenterController>();
    if (!center) {
        if (loading)
            loading->Hide();
        return;
    }
    // The callback ignores the task's result, and its shared pointer keeps the overlay controller
    // alive until it runs.
    center->ViewLoadedTask().Callback([loading](const Task<bool>&) {
        if (loading)
            loading->Hide();
    });
}

} // namespace Quadrel::Core
