/*
 * Declares the achievements section of the profile popup. The view, the catalogue provider and the
 * sprite provider are handed in by the owner, and a missing one shortens Show instead of failing.
 * Rows is static and works from its arguments alone, so the grouping can be used without a view or
 * any loading.
 */
#pragma once

#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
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
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

class IAchievementInfoProvider;
class IAchievementSpriteProvider;

/// The player's achievements by grade: those completed or started, and how many of each grade there are.
class AchievementsSectionController final : public IUserProfileSectionController
{
public:
    AchievementsSectionController(std::shared_ptr<IAchievementSectionView> view,
                                  std::shared_ptr<IAchievementInfoProvider> achievements,
                                  std::shared_ptr<IAchievementSpriteProvider> sprites);

    void Show(const UserProfile& userProfile, const UserProfileOpenData&, const ProfileViewData&) override;
    // Blocking a user changes nothing in this section, so the event is ignored.
    void OnUserBlocked(bool) override {}
    void Clear() override;
    // Does not cancel an atlas request in flight; it makes the pending callback return without
    // filling the view.
    void Dispose() override { _disposed = true; }

    /// The rows and the (completed, total) counts by grade of one profile.
    static std::pair<std::map<AchievementType, std::vector<AchievementStatus>>,
                     std::map<AchievementType, std::pair<int, int>>>
    Rows(const UserProfile& profile, const std::map<AchievementType, std::vector<Achievement>>& catalogue);

private:
    // May be null, in which case Show and Clear do nothing.
    std::shared_ptr<IAchievementSectionView> _view;
    std::shared_ptr<IAchievementInfoProvider> _achievements;
    // Show needs both this and the catalogue; lacking either, it activates the section but adds no
    // cells.
    std::shared_ptr<IAchievementSpriteProvider> _sprites;
    // Set once and not reset, so a disposed controller no longer fills its view.
    bool _disposed = false;
};

} // namespace Quadrel::Core
