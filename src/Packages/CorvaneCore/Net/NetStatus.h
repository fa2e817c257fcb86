#pragma once

#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/NetStatusCommon.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"

#include <memory>

namespace Corvane::Core {

/// Learns from the outcomes of one client's requests and, while its periodic check runs, asks the maker's service
/// host with a GET. An HTTP error status counts as online: the server answered.
class NetStatus final : public NetStatusCommon
{
public:
    NetStatus(std::shared_ptr<WebClientBase> webClient, std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
              NetSettings settings);

    /// While true the periodic check reports offline whatever its outcome.
    bool ForceFailPeriodicCheck = false;

protected:
    Task<> ActiveCheck() override;
    void Dispose(bool disposing) override;

private:
    void HandleOnRequestStarted(const WebRequestEventArgs& args);
    void HandleOnSuccess(const WebRequestEventArgs& args);
    void HandleOnError(const WebRequestEventArgs& args);

    std::shared_ptr<WebClientBase> _webClient;
    /// The client's request outcomes, until disposed.
    Subscriptions _outcomes;
    std::string _testConnectUrl;
};

} // namespace Corvane::Core
