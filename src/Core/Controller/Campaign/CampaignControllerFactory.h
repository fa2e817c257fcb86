#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Campaign/ICampaignControllerFactory.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Runtime/Handle.h"

#include <memory>

namespace Quadrel::Core {

/// The game's table of campaign popups. Each controller gets the locator and the queue as its owner; the queue is
/// held weakly, since it holds this factory.
class CampaignControllerFactory final : public ICampaignControllerFactory
{
public:
    using ServiceLocator = Pellacor::ServiceLocating::IServiceLocator;

    CampaignControllerFactory(std::shared_ptr<ServiceLocator> serviceLocator, Handle<IControllerListener> owner);

    std::shared_ptr<BaseCampaignController> Create(const CampaignPtr& campaign) override;

private:
    std::shared_ptr<ServiceLocator> _serviceLocator;
    Handle<IControllerListener> _owner;
};

} // namespace Quadrel::Core
