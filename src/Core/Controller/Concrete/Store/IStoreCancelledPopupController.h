#pragma once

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

/// The store's hint after a cancelled purchase: it points at the product the player has just let go.
class IStoreCancelledPopupController
{
public:
    virtual ~IStoreCancelledPopupController() = default;
    virtual void SetStoreView(std::weak_ptr<IStoreView> storeView) = 0;
    virtual void Show() = 0;
};

} // namespace Quadrel::Core
