#pragma once

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Feedback/ReportCategories.h"
#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/Profile/UserProfile.h"
#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Core/View/Interface/Profile/IUserProfileView.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// What the profile popup was opened with: the profile, the tab to open on, the chat message being reported, and
/// for the user's own profile the VIP level and grade.
struct UserProfileOpenData
{
    UserProfile Profile;
    ProfileTab TabName = ProfileTab::Statics;
    std::optional<std::string> ReportedMessageId;
    std::optional<VipLevel> CurrentVipLevel;
    std::optional<Quadrel::Core::UserVipInfo> UserVipInfo;
};

/// One section of the profile popup: shown with the profile when its tab is chosen, told when the shown player is
/// blocked, and cleared as the popup closes.
class IUserProfileSectionController : public IDisposable
{
public:
    virtual void Show(const UserProfile& userProfile, const UserProfileOpenData& openData,
                      const ProfileViewData& currentProfileViewData) = 0;
    virtual void OnUserBlocked(bool isBlocked) = 0;
    virtual void Clear() = 0;
};

} // namespace Quadrel::Core
