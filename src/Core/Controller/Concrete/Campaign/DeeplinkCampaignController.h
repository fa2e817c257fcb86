#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"

#include <memory>

namespace Quadrel::Core {

class DeepLinkEvent;
class IDeepLinkService;

/// The popup of a link into the app: while a plain view is up it runs the oldest waiting link operation and closes
/// once the operation has ended; the queue then waits for what the operation set off (a reward's fly-in). With no
/// operation left when the view is up, it closes at once.
class DeeplinkCampaignController final : public BaseCampaignController
{
public:
    DeeplinkCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                               const std::shared_ptr<IControllerListener>& owner);

    bool CanShow() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnOperationEnded();

    std::shared_ptr<IDeepLinkService> _deepLinkService;
    std::shared_ptr<DeepLinkEvent> _operation;
    bool _executing = false;
    bool _ended = false;
};

} // namespace Quadrel::Core
