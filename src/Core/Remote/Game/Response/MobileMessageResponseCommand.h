#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

#include <string_view>

namespace Quadrel::Core {

class IBasicPopupManager;
class IRemoteLayer;

/// Demands an update: a popup whose button opens the store, then a log-out from the server.
class MobileMessageResponseCommand final : public AbstractResponseCommand<MobileMessageResponse>
{
public:
    explicit MobileMessageResponseCommand(const ServiceLocatorPtr& locator);

    /// The schemes an update button may open. The message may come without TLS, so nothing else is opened.
    static bool IsOpenableUpdateLink(std::string_view link);

protected:
    void ExecuteCommand(MobileMessageResponse& reply) override;

private:
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<IBasicPopupManager> _popups;
};

} // namespace Quadrel::Core
