/*
 * Keeps the latest reported ban and brings it to the player. A report either updates the popup
 * that is already up or opens it through the context, and the loaded view then calls Apply, so
 * both ways end in the same step. Apply also cuts the connection where the ban type demands it.
 */
#include "Core/Controller/Concrete/Privacy/BanPopupController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/UrlUtils.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

BanPopupController::BanPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                       Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _bannedData(serviceLocator->Get<UserBannedData>()),
    _remoteLayer(serviceLocator->Get<IRemoteLayer>()), _legalData(serviceLocator->Get<ILegalDataProvider>())
{
    ViewName = Core::ViewName::BanPopup;
    // Subscribed in the constructor and not on load, because the report itself is what opens the
    // popup.
    if (_bannedData)
        _banData.Add(_bannedData->OnBanDataReceived, this, &BanPopupController::OnBanDataReceived);
}

BanPopupController::~BanPopupController() = default;

Task<std::optional<ViewData>> BanPopupController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromMiddle<IBanPopupView>(Core::ViewName::BanPopup);
    if (const auto view = As<IBanPopupView>(data.View.Lock()))
        view->SetListener(Handle<IBanPopupListener>(this));
    co_return data;
}

void BanPopupController::OnBanDataReceived(BanType type, std::string message)
{
    // Replaces an earlier ban; a report that comes while the view is still loading is the one
    // Apply shows.
    _ban.emplace(type, std::move(message));
    // A notice that is up shows the new ban at once; otherwise the loaded view picks it up.
    if (ViewLoaded() && IsActive()) {
        Apply();
        return;
    }
    if (const auto context = Context.Lock())
        context->Open<IBanPopupController>();
}

void BanPopupController::Apply()
{
    // The popup can load before any ban was reported; there is then no message to set and no
    // connection to end.
    if (!_ban)
        return;
    const auto& [type, message] = *_ban;
    if (const auto view = ViewAs<IBanPopupView>()) {
        view->SetBanMessage(type, message);
        // The data request needs the legal provider, so its button is hidden without one.
        if (!_legalData)
            view->HideDataRequest();
    }
    // Outside the view check on purpose of order: the message is set first, and the connection
    // ends even when no view is there. A chat ban leaves it open.
    if (EndsConnection(type) && _remoteLayer)
        _remoteLayer->Disconnect(false);
}

void BanPopupController::OnDataRequestPressed()
{
    if (!_legalData)
        return;
    // The address arrives asynchronously; Weak ties the callback to this controller, so a late
    // answer is bound to its lifetime.
    _legalData->GetDataRequestUrl().Callback(Weak(this, [](const Task<std::string>& url) {
        if (!url.IsSucceeded()) {
            Logger::Error("[BanPopupController] the data-request address could not be had");
            return;
        }
        // The address carries the player's PIN: it is opened, never logged.
        if (!url.Result().empty())
            UrlUtils::OpenDataRequestUrl(url.Result());
    }));
}

void BanPopupController::OnClosePressed()
{
    // A press is ignored when no ban is stored or its type may not be closed, whatever the view
    // offers.
    if (!_ban || !IsBanNoticeClosable(_ban->first))
        return;
    if (const auto context = Context.Lock())
        context->Close<IBanPopupController>();
}

} // namespace Quadrel::Core
