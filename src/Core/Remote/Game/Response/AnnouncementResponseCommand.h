#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

#include <string_view>

namespace Quadrel::Core {

class UserBannedData;

/// A ban notice goes to the ban data; other announcements change nothing.
class AnnouncementResponseCommand final : public AbstractResponseCommand<AnnouncementResponse>
{
public:
    explicit AnnouncementResponseCommand(const ServiceLocatorPtr& locator);

protected:
    /// "value" has a shape per kind: it is read a second time once the kind is known.
    std::shared_ptr<AnnouncementResponse> ParseResponseData(std::string_view text) override;
    void ExecuteCommand(AnnouncementResponse& reply) override;

private:
    std::shared_ptr<UserBannedData> _ban;
};

} // namespace Quadrel::Core
