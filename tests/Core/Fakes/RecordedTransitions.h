#pragma once

#include "Core/Contexts/ITransitionManager.h"

#include <memory>
#include <vector>

namespace Quadrel::Core::Testing {

/// Keeps the screens that it is asked to switch to, and switches to none; a test raises `Completed` for a transition
/// that ended.
class RecordedTransitions final : public ITransitionManager
{
public:
    Event<std::shared_ptr<IContext>>& OnContextChanged() override { return _changed; }
    Event<ContextType, ContextType>& OnTransitionCompleted() override { return Completed; }
    Event<>& OnAnimationClosed() override { return _closed; }
    void Initialize(std::shared_ptr<MasterServiceLocator>) override {}
    void Switch(ContextInitializerType target, bool, Task<>) override { Switches.push_back(target); }

    std::vector<ContextInitializerType> Switches;
    Event<ContextType, ContextType> Completed;

private:
    Event<std::shared_ptr<IContext>> _changed;
    Event<> _closed;
};

} // namespace Quadrel::Core::Testing
