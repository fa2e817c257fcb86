#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

namespace Corvane::Services::Track {

/// In trace mode, puts the signed-in player on the allow list of the maker's log administration at every sign-in,
/// so that the traced events of this player are kept. `IsRequested` turns true when the latest request has ended,
/// however it ended.
class AddPlayerToAllowListRequester final : public IDisposable
{
public:
    static constexpr TimeSpan DefaultTimeout = TimeSpan::FromSeconds(5);
    static constexpr std::string_view StagingPath = "splunkadmintool-staging/addToAllowplayers";
    static constexpr std::string_view ProductionPath = "splunkadmintool/addToAllowplayers";
    /// The packaged setting with the base address of the maker's internal service host.
    static constexpr std::string_view BaseRequestUrlSetting = "CorvaneInternalServiceUrl";

    AddPlayerToAllowListRequester(std::shared_ptr<ServiceClientBase> serviceClient, std::string baseRequestUrl);

    bool IsRequested() const { return _isRequested.load(); }
    void Dispose() override;

private:
    Task<> Request();

    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::shared_ptr<ServicesSettings> _settings;
    std::atomic<bool> _isRequested = false;
    bool _disposed = false;

    /// The service client's readiness, until this requester ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Corvane::Services::Track
