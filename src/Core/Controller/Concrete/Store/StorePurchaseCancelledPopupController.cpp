/*
 * Passes the request for the cancelled-purchase popup on to the store view.
 */
#include "Core/Controller/Concrete/Store/StorePurchaseCancelledPopupController.h"

#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"

namespace Quadrel::Core {

void StorePurchaseCancelledPopupController::Show()
{
    // An expired or unset view makes this a no-op, and a null device counts as not a tablet.
    if (const auto view = _storeView.lock())
        view->ShowPurchaseCancelledPopup(_device && _device->IsTablet());
}

} // namespace Quadrel::Core
