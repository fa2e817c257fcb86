/*
 * Ties a race page to the lobby beneath it: the page may open only while the lobby is active and
 * open, and a lobby state change to inactive closes it.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoPageController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoPageController::VedozoPageController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), Vedozo(serviceLocator->Get<IVedozoService>())
{}

bool VedozoPageController::IsPreconditionsSatisfied() const
{
    const auto context = Context.Lock();
    return Vedozo && Vedozo->IsVedozoLobbyActive() && context && context->IsOpen<VedozoLobbyController>();
}

void VedozoPageController::OnViewLoaded()
{
    if (Vedozo)
        WhileLoaded.Add(Vedozo->OnLobbyStateChanged(), this, [this](bool isActive) {
            // Becoming active needs no action. Close is pure virtual, so the derived page decides
            // which screen the context closes.
            if (!isActive)
                Close();
        });
}

} // namespace Quadrel::Core
