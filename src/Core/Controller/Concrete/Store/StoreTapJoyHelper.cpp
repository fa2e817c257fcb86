/*
 * Takes a press on an offer-wall button through connecting, opening the wall and reporting a
 * failure. A press raises the loading overlay, stores the placement and sets the clicked flag;
 * OpenWall then runs at once if the service is connected, otherwise from the connection's success
 * event. Dismissal, a wall that cannot be shown and a failed connection each clear the flag and
 * hide the overlay again.
 */
#include "Core/Controller/Concrete/Store/StoreTapJoyHelper.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/TapJoy/ITapJoyTrackHandler.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

StoreTapJoyHelper::StoreTapJoyHelper(
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator) :
    _tapJoyService(serviceLocator->Get<ITapJoyService>()),
    _loadingController(serviceLocator->Get<ILoadingController>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>())
{}

StoreTapJoyHelper::~StoreTapJoyHelper() = default;

void StoreTapJoyHelper::OnTapJoyButtonClicked(TapJoy::PlacementType placementType)
{
    Logger::Info("[OnTapJoyButtonClicked]: button is clicked: PlacementType: {0}", EnumName(placementType));
    // Leaves before the overlay goes up, as nothing would take it down again without the service.
    if (!_tapJoyService)
        return;
    if (_loadingController)
        _loadingController->Show();
    // The flag and the placement have to be set before OpenWall, which returns early without the
    // flag and reads the placement.
    _isTapJoyButtonClicked = true;
    _currentPlacementType = placementType;
    _tapJoyService->TrackHandler().TrackClickedEvent(placementType);
    if (_tapJoyService->IsConnected()) {
        OpenWall();
        return;
    }
    // Drops the handlers of an earlier press that is still waiting, so two presses before the
    // answer open one wall, not two.
    _connection.Clear();
    // Whichever answer comes first clears both handlers, so a later reconnection does not open a
    // wall nobody asked for.
    _connection.Add(_tapJoyService->OnConnectionSuccess(), this, [this] {
        _connection.Clear();
        OpenWall();
    });
    _connection.Add(_tapJoyService->OnConnectionFailed(), this, [this] {
        _connection.Clear();
        ShowError();
        _isTapJoyButtonClicked = false;
        if (_loadingController)
            _loadingController->Hide();
    });
    // Called after both handlers are in place, so an answer that arrives during the call is heard
    // too.
    _tapJoyService->Connect();
}

void StoreTapJoyHelper::OpenWall()
{
    if (!_isTapJoyButtonClicked || !_tapJoyService)
        return;
    // A copy, because another press may change the member before the callbacks run, and the
    // tracking must name the placement that was opened.
    const TapJoy::PlacementType placement = _currentPlacementType;
    _tapJoyService->ShowContent(placement,
                                Weak(this,
                                     [this, placement](bool shown, int statusCode) {
                                         if (shown) {
                                             _tapJoyService->TrackHandler().TrackOpenedEvent(placement, true);
                                             // The overlay and the flag stay as they are while the
                                             // wall is up; the dismissal callback below resets
                                             // them.
                                             return;
                                         }
                                         _tapJoyService->TrackHandler().TrackOpeningFailed(placement,
                                                                                           std::to_string(statusCode));
                                         ShowError();
                                         // A wall that is not shown is never dismissed either: the overlay must not
                                         // wait for that.
                                         _isTapJoyButtonClicked = false;
                                         if (_loadingController)
                                             _loadingController->Hide();
                                     }),
                                Weak(this, [this] {
                                    if (_loadingController)
                                        _loadingController->Hide();
                                    _isTapJoyButtonClicked = false;
                                }));
}

void StoreTapJoyHelper::ShowError()
{
    if (!_basicPopupManager)
        return;
    _basicPopupManager->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(Util::Localized("vured_generic_error"))
            .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
            .WithOnTop()
            .Build(),
        false);
}

} // namespace Quadrel::Core
