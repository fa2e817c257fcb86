/*
 * Declares a small controller that shows the purchase-cancelled hint on a store view it does not
 * own. SetStoreView has to come before Show, which does nothing without a live view.
 */
#pragma once

#include "Core/Controller/Concrete/Store/IStoreCancelledPopupController.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/View/Interface/Store/IStoreListener.h"
#include "Core/View/Interface/Store/IStoreView.h"

#include <memory>

namespace Quadrel::Core {

class TarvoDeviceInfo;

/// Asks the store view for the hint, telling it whether the device is a tablet.
class StorePurchaseCancelledPopupController final : public IStoreCancelledPopupController
{
public:
    explicit StorePurchaseCancelledPopupController(std::shared_ptr<TarvoDeviceInfo> device) : _device(std::move(device))
    {}

    void SetStoreView(std::weak_ptr<IStoreView> storeView) override { _storeView = std::move(storeView); }
    void Show() override;

private:
    // May be null; Show then reports a device that is not a tablet.
    std::shared_ptr<TarvoDeviceInfo> _device;
    // Weak, so this controller does not keep the view alive; Show locks it just for the call.
    std::weak_ptr<IStoreView> _storeView;
};

} // namespace Quadrel::Core
