#pragma once

#include "Core/Controller/IAutoDisplayable.h"
#include "Core/Service/AutoDisplay/IAutoDisplayViewService.h"
#include "Core/Utils/StablePriorityQueue.h"
#include "Runtime/OrderedMap.h"
#include "Runtime/Subscriptions.h"

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

/// Gives self-opening popups their turn, one at a time and the lowest priority first, in the frame update. After each
/// context clear no turn is given for `BufferTime`, so that the requests of a new screen compete by priority.
class AutoDisplayService final : public IAutoDisplayViewService
{
public:
    static constexpr TimeSpan BufferTime = TimeSpan::FromMilliseconds(500);

    explicit AutoDisplayService(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator);

    Task<bool> RequestDisplay(std::shared_ptr<IAutoDisplayable> displayable) override;
    void ViewClosed(const std::shared_ptr<IController>& controller) override;
    void ContextClear() override;

    bool IsAutoDisplayViewActive() const { return _isAutoDisplayViewActive; }

private:
    void Update();
    void Resolve(const std::shared_ptr<IAutoDisplayable>& displayable, bool granted);

    StablePriorityQueue<std::shared_ptr<IAutoDisplayable>> _displayQueue;
    std::shared_ptr<IAutoDisplayable> _autoDisplayable;
    OrderedMap<std::shared_ptr<IAutoDisplayable>, TaskCompletionSource<bool>> _waiting;
    Task<> _buffer;
    bool _isAutoDisplayViewActive = false;

    /// The frames, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
