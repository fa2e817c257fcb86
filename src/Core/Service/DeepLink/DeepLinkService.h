#pragma once

#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Core/Utils/Events/DeepLinkEvent.h"

#include <deque>
#include <memory>

namespace Quadrel::Core {

class IDeepLinkFactory;

/// Queues the operations of the links that reach the app, first in first out, for the lobby to run one at a time.
/// The queue lives as long as the app; a queued operation is never dropped.
class DeepLinkService final : public IDeepLinkService
{
public:
    explicit DeepLinkService(std::shared_ptr<IDeepLinkFactory> factory) : _factory(std::move(factory)) {}

    Event<>& OnDeepLinkAvailable() override { return _onDeepLinkAvailable; }
    bool IsDeepLinkAvailable() const override { return !_events.empty(); }
    std::shared_ptr<DeepLinkEvent> GetEvent() override;
    void SetDeepLink(const std::optional<std::string>& url) override;
    void OnApplicationDeepLinkActivated(const std::string& url) override;

private:
    std::shared_ptr<IDeepLinkFactory> _factory;
    std::deque<std::shared_ptr<DeepLinkEvent>> _events;
    Event<> _onDeepLinkAvailable;
};

} // namespace Quadrel::Core
