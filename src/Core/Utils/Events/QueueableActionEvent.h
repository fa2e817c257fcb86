#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <functional>

namespace Quadrel::Core {

/// Runs one callback as an event that completes as soon as the callback returns; a throwing callback completes nothing.
class QueueableActionEvent final : public QueueableEvent<>
{
public:
    explicit QueueableActionEvent(std::function<void()> act) : _act(std::move(act)) {}

    void Execute() override;

private:
    std::function<void()> _act;
};

} // namespace Quadrel::Core
