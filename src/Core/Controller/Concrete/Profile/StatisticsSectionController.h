/*
 * Declares the statistics section, which keeps only its view. The counts come from the profile
 * passed to Show, and the ratio is a static function of two numbers, so it can be used without a
 * section or a view.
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

/// Games played, games won and the win percentage.
class StatisticsSectionController final : public IUserProfileSectionController
{
public:
    // A null view is accepted; Show and Clear then have no effect.
    explicit StatisticsSectionController(std::shared_ptr<IStatisticProfileSectionView> view) : _view(std::move(view)) {}

    void Show(const UserProfile& userProfile, const UserProfileOpenData&, const ProfileViewData&) override;
    // The counts do not depend on whether the player is blocked.
    void OnUserBlocked(bool) override {}
    void Clear() override;
    // Nothing is subscribed to, so Clear is the only clean-up with an effect.
    void Dispose() override {}

    /// Wins over games, at least one game.
    static float WinRatio(std::int64_t wins, std::int64_t games);

private:
    // Shared with the view's other owners; hiding it in Clear does not release it.
    std::shared_ptr<IStatisticProfileSectionView> _view;
};

} // namespace Quadrel::Core
