#pragma once

#include "Core/Controller/Campaign/IBaseCampaignController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

namespace Quadrel::Core {

class ICurrencyAnimationService;

/// The owner that the campaign popup queue hands to each campaign popup it makes; it has nothing to ask of it.
class IControllerListener : public IDisposable
{};

/// The base of every popup that the campaign queue shows: one-shot, disposed once it has hidden. The queue waits
/// for `PostCloseTask` after the view has closed before the next popup comes up; a popup that grants currency
/// replaces it with its fly-in before it closes.
class BaseCampaignController : public DisposableBaseController<>, public IBaseCampaignController
{
public:
    /// The owner is not kept: the queue outlives the popups it makes.
    BaseCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                           const std::shared_ptr<IControllerListener>& owner);

    const Task<>& PostCloseTask() const { return _postCloseTask; }
    void SetPostCloseTask(Task<> task) { _postCloseTask = std::move(task); }

protected:
    std::shared_ptr<ICurrencyAnimationService> CurrencyAnimationService;

private:
    Task<> _postCloseTask = Task<>::Completed();
};

} // namespace Quadrel::Core
