/*
 * Turns each earned code into a line on the info bar. The code is looked up in the catalogue, the
 * id of the entry found picks a localized title, and that title fills the popup text.
 */
#include "Core/Remote/Game/Response/AchievementResponseCommand.h"

#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

AchievementResponseCommand::AchievementResponseCommand(const ServiceLocatorPtr& locator) :
    _achievements(RequireService<IAchievementInfoProvider>(locator, "the achievement catalogue")),
    _infoBar(RequireService<InfoBarModel>(locator, "the info bar"))
{}

void AchievementResponseCommand::ExecuteCommand(AchievementResponse& reply)
{
    // The list is optional in the reply, so it is tested before it is dereferenced.
    if (!reply.Achievements)
        return;
    for (const EarnedAchievement& earned : *reply.Achievements) {
        const std::optional<Achievement> achievement = _achievements->GetAchievement(earned.Code);
        if (!achievement)
            continue;
        // The key is built from the catalogue's id, not the earned code: id 7 gives
        // achievement_7_title.
        const std::string title = Util::Localized(Format("achievement_{0}_title", achievement->Id));
        _infoBar->AddMessage(Util::LocalizedFormat("achievement_popup_text", title));
    }
}

} // namespace Quadrel::Core
