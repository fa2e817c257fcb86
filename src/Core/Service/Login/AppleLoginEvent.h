#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

class IAppleLoginService;

/// Signs in with Apple; on this platform that always fails.
class AppleLoginEvent final : public QueueableEvent<>
{
public:
    explicit AppleLoginEvent(std::shared_ptr<IAppleLoginService> apple);
    void Execute() override;

private:
    std::shared_ptr<IAppleLoginService> _apple;
};

} // namespace Quadrel::Core
