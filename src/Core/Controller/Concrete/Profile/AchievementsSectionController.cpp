/*
 * Fills the achievements section of a profile. Show first turns the catalogue and the profile into
 * rows and counts through Rows, then requests the sprite atlas and hands both to the view once it
 * has loaded. The callback may run after Dispose, so it checks the disposed flag before touching
 * the view.
 */
#include "Core/Controller/Concrete/Profile/AchievementsSectionController.h"

#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Profile/IAchievementSpriteProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"

#include <algorithm>

namespace Quadrel::Core {

AchievementsSectionController::AchievementsSectionController(std::shared_ptr<IAchievementSectionView> view,
                                                             std::shared_ptr<IAchievementInfoProvider> achievements,
                                                             std::shared_ptr<IAchievementSpriteProvider> sprites) :
    _view(std::move(view)), _achievements(std::move(achievements)), _sprites(std::move(sprites))
{}

// Walks the catalogue, not the profile, so rows keep catalogue order and ids the catalogue lacks
// are ignored. An achievement neither completed nor waiting gets no row but still counts in the
// total: of five in a grade, with two completed and one waiting, three rows and the pair {2, 5}
// result.
std::pair<std::map<AchievementType, std::vector<AchievementStatus>>, std::map<AchievementType, std::pair<int, int>>>
AchievementsSectionController::Rows(const UserProfile& profile,
                                    const std::map<AchievementType, std::vector<Achievement>>& catalogue)
{
    std::map<AchievementType, std::vector<AchievementStatus>> rows;
    std::map<AchievementType, std::pair<int, int>> progress;
    for (const auto& [grade, achievements] : catalogue) {
        // Creates the entry even if no row follows, so each grade of the catalogue appears in both
        // maps.
        auto& gradeRows = rows[grade];
        int completed = 0;
        for (const Achievement& achievement : achievements) {
            // Completed is looked up first, so an achievement listed in both profile maps yields
            // one completed row.
            if (const auto done = profile.CompletedAchievements.find(achievement.Id);
                done != profile.CompletedAchievements.end()) {
                // A completed entry reports its full limit as the count, so it reads as 10 of 10
                // when the limit is 10; its reward is 0.
                gradeRows.push_back({.UserCount = achievement.Limit,
                                     .Date = done->second.Date,
                                     .IsCompleted = true,
                                     .IsInprogress = false,
                                     .AchievementInfo = achievement,
                                     .Reward = 0});
                ++completed;
            } else if (const auto started = profile.WaitingAchievements.find(achievement.Id);
                       started != profile.WaitingAchievements.end()) {
                const std::int32_t count = started->second.UserCount;
                // With a limit of 10, a count of 0 sets neither flag, 4 sets IsInprogress and 10
                // sets IsCompleted. The last case does not raise the completed count, which
                // follows the profile's completed map alone. The minimum date marks a row without
                // a completion date.
                gradeRows.push_back({.UserCount = count,
                                     .Date = DateTime::MinValue(),
                                     .IsCompleted = count >= achievement.Limit,
                                     .IsInprogress = count > 0 && count < achievement.Limit,
                                     .AchievementInfo = achievement,
                                     .Reward = started->second.Reward});
            }
        }
        progress[grade] = {completed, static_cast<int>(achievements.size())};
    }
    return {std::move(rows), std::move(progress)};
}

void AchievementsSectionController::Show(const UserProfile& userProfile, const UserProfileOpenData&,
                                         const ProfileViewData&)
{
    if (!_view)
        return;
    _view->SetSectionActive(true);
    if (!_achievements || !_sprites)
        return;
    // Built before the request, so the callback carries its own rows and needs no reference to the
    // profile, which may not outlive this call.
    auto [rows, progress] = Rows(userProfile, _achievements->GetAchievementsByCategory());
    // Capturing Self keeps the controller alive until the atlas task ends, which is why disposal
    // has to be tested by flag.
    _sprites->GetSpriteAtlas().Callback(
        [self = Self(this), rows = std::move(rows), progress = std::move(progress)](const Task<SpriteAtlasPtr>& atlas) {
            // Without the atlas the section stays empty.
            if (self->_disposed || !atlas.IsSucceeded() || !self->_view)
                return;
            self->_view->InstantiateCells(rows, atlas.Result());
            self->_view->SetAchievementCategoryProgress(progress);
        });
}

void AchievementsSectionController::Clear()
{
    // Only hides the section; the rows are replaced by a later Show.
    if (_view)
        _view->SetSectionActive(false);
}

} // namespace Quadrel::Core
