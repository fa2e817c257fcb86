/*
 * Declares the level section, which holds nothing but its view: Show takes what it displays from
 * its arguments, so no profile is kept between calls and Clear only has to hide the section.
 */
#pragma once

#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
#include "Core/Model/BasicPopupModel.h"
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

/// The user's own progress towards the next level, and the VIP grade's level-up bonus.
class LevelSectionController final : public IUserProfileSectionController
{
public:
    // A null view is accepted; Show and Clear then do nothing.
    explicit LevelSectionController(std::shared_ptr<ILevelProfileSectionView> view) : _view(std::move(view)) {}

    void Show(const UserProfile& userProfile, const UserProfileOpenData& openData, const ProfileViewData&) override;
    // Blocking changes nothing here, as data is filled in only for the user's own profile.
    void OnUserBlocked(bool) override {}
    void Clear() override;
    // There are no subscriptions or timers to drop.
    void Dispose() override {}

private:
    std::shared_ptr<ILevelProfileSectionView> _view;
};

} // namespace Quadrel::Core
