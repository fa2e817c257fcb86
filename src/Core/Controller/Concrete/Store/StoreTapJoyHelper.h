#pragma once

#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IBasicPopupManager;
class ILoadingController;

/// The store's offer-wall buttons: connects the offer wall when needed and opens it, under the loading overlay, which
/// comes down when the wall is dismissed or cannot be shown.
class StoreTapJoyHelper final : public Object
{
public:
    explicit StoreTapJoyHelper(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator);
    ~StoreTapJoyHelper() override;

    void OnTapJoyButtonClicked(TapJoy::PlacementType placementType);
    bool IsButtonClicked() const { return _isTapJoyButtonClicked; }

private:
    void OpenWall();
    void ShowError();

    std::shared_ptr<ITapJoyService> _tapJoyService;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    bool _isTapJoyButtonClicked = false;
    TapJoy::PlacementType _currentPlacementType = TapJoy::PlacementType::None;
    /// The answer to the connection that a press asked for, heard once.
    Subscriptions _connection;
};

} // namespace Quadrel::Core
