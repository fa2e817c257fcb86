#pragma once

#include "Core/Service/NetworkUILocker/INetworkUILocker.h"
#include "Runtime/TimeSpan.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class ILoadingController;
class ITimingManager;

/// Shows the loading overlay from the moment a request that changes the screen is sent until a reply that settles
/// it arrives, the connection drops, or `WaitTimeout` passes. One wait at a time.
class NetworkUILocker final : public INetworkUILocker
{
public:
    static constexpr TimeSpan WaitTimeout = TimeSpan::FromSeconds(10);

    struct AwaitingRequest
    {
        std::vector<int> Responses;
    };

    /// The requests that lock, each with the replies that release it.
    static const std::map<int, std::vector<int>>& RequestResponseSync();

    explicit NetworkUILocker(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator);

    void SetRequest(int requestCommand) override;
    void SetResponse(int responseCommand) override;
    void ForceClose() override;

    bool IsWaiting() const { return _awaitingRequest.has_value(); }

private:
    std::shared_ptr<ILoadingController> LoadingController() const;
    void Release();

    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _serviceLocator;
    std::shared_ptr<ITimingManager> _timingManager;
    std::optional<AwaitingRequest> _awaitingRequest;
    int _requestCount = 0;
};

} // namespace Quadrel::Core
