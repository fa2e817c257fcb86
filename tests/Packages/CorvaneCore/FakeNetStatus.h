#pragma once

#include "Packages/CorvaneCore/Net/NetStatusBase.h"

namespace Corvane::Testing {

/// Online or not, as the test says.
class FakeNetStatus final : public Core::NetStatusBase
{
public:
    bool IsOnline() const override { return Online; }
    void SetIsOnline(bool online) override { Online = online; }
    bool IsLagging() const override { return false; }
    Task<> WaitUntilOnline() override { return Task<>::Completed(); }
    Task<> RunWhenOnline(std::function<void(bool)> action, TimeSpan) override
    {
        action(Online);
        return Task<>::Completed();
    }
    Task<> WaitForFirstCheck() override { return Task<>::Completed(); }
    void StartPeriodicCheck() override {}
    void StopPeriodicCheck() override {}
    void NotifyRequestStarted(TimeSpan) override {}
    void NotifyRequestSuccess() override {}
    void NotifyRequestSuccess(const Core::WebRequestEventArgs&) override {}
    void NotifyRequestError() override {}
    void Dispose() override {}

    bool Online = true;
};

} // namespace Corvane::Testing
