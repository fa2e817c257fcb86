/*
 * Holds the level service's collaborators, its two snapshot histories and its two events. The
 * current level and experience live in the shared `UserModel`, not here. A history is either empty
 * or begins with the state before the first change, which is why an emptiness test is enough to
 * tell whether something happened.
 */
#pragma once

#include "Core/Service/Level/ILevelService.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <vector>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IAppsFlyerTrackService;
class IFirebaseTrackService;
class ITransitionManager;
class UserModel;

/// The level service. Both histories start afresh whenever the game context is entered.
class LevelService final : public ILevelService, public IDisposable
{
public:
    LevelService(std::shared_ptr<UserModel> userModel, std::shared_ptr<IAppsFlyerTrackService> appsFlyer,
                 std::shared_ptr<IFirebaseTrackService> firebase, std::shared_ptr<ITransitionManager> transitions);
    explicit LevelService(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string>& OnExperienceUpdate() override
    {
        return _onExperienceUpdate;
    }
    Event<std::int32_t, std::int32_t, std::int64_t>& OnLevelUp() override { return _onLevelUp; }

    void UpdateExperience(std::int64_t totalExp, std::int32_t level, std::int32_t percentage, std::int64_t experience,
                          std::string levelName, std::int64_t requiredExp) override;
    void OnLevelUpdated(std::int64_t prize, std::int32_t newLevel, std::string newLevelName, std::int64_t newExperience,
                        std::int64_t newRequiredExperience, std::int32_t percentage) override;
    // True from the first `OnLevelUpdated` until the level-up history is cleared, by the call
    // below or by a transition.
    bool HasLeveledUp() const override { return !_levelUpHistory.empty(); }
    // The next change takes a new starting point. The level-up history is left alone, so the two
    // can be cleared at different moments.
    void ClearGainedExperienceHistory() override { _experienceHistory.clear(); }
    void ClearLevelUpHistory() override { _levelUpHistory.clear(); }
    bool TryGetExperienceDelta(ExperienceHistory& beforeGame, ExperienceHistory& afterGame,
                               std::int64_t& increaseDelta) const override;

    void Dispose() override;

private:
    ExperienceHistory Snapshot() const;
    void TrackLevelReached(std::int32_t level);

    // Must be set: updates and snapshots use it unchecked, whereas the trackers and the transition
    // manager may be null.
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IAppsFlyerTrackService> _appsFlyer;
    std::shared_ptr<IFirebaseTrackService> _firebase;
    std::shared_ptr<ITransitionManager> _transitions;
    // Oldest first: the front is the state before the first change, the back the latest one.
    std::vector<ExperienceHistory> _experienceHistory;
    std::vector<ExperienceHistory> _levelUpHistory;
    Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string> _onExperienceUpdate;
    Event<std::int32_t, std::int32_t, std::int64_t> _onLevelUp;
    // Holds the handler that captures `this`.
    Subscriptions _transitionsDone;
};

} // namespace Quadrel::Core
