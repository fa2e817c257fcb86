#include "Core/Contexts/ContextInitializers.h"

#include "Core/Contexts/ScreenContexts.h"
#include "Core/Model/Rooms/TableFilter.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Vured/VuredPopupService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"

namespace Quadrel::Core {

std::shared_ptr<IContextInitializer::Locator>
BindContext(ContextInitializerType context, const std::shared_ptr<IContextInitializer::Master>& masterServiceLocator)
{
    return New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
        context, Handle<IContextInitializer::Master>(masterServiceLocator));
}

std::shared_ptr<IContextInitializer::Locator>
LoginContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    return BindContext(ContextInitializerType::Login, masterServiceLocator);
}

std::shared_ptr<IContext> LoginContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<LoginContext>(contextServiceLocator);
}

std::shared_ptr<IContextInitializer::Locator>
MenuContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    auto locator = BindContext(ContextInitializerType::Menu, masterServiceLocator);
    // The table filter starts empty in every menu context.
    locator->Add<ITableFilter>(New<TableFilter>());
    locator->Add<IVuredPopupService>(
        New<VuredPopupService>(locator->Get<IBasicPopupManager>(), locator->Get<IRequestService>()));
    return locator;
}

std::shared_ptr<IContext> MenuContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<MenuContext>(contextServiceLocator);
}

} // namespace Quadrel::Core
