#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ProfileResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IAchievementInfoProvider;
class InfoBarModel;

/// Achievements just earned, each announced on the info bar; codes the catalogue does not know are skipped.
class AchievementResponseCommand final : public AbstractResponseCommand<AchievementResponse>
{
public:
    explicit AchievementResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(AchievementResponse& reply) override;

private:
    std::shared_ptr<IAchievementInfoProvider> _achievements;
    std::shared_ptr<InfoBarModel> _infoBar;
};

} // namespace Quadrel::Core
