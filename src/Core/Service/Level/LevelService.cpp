/*
 * Copies the server's level and experience numbers into the shared `UserModel`, keeps snapshots
 * around the changes and tells listeners. An update first stores the old state if its history is
 * empty, then writes the model, and raises its events last. `TryGetExperienceDelta` compares the
 * oldest and the newest experience snapshot. Entering the game or login context, or one of the
 * clear calls, empties a history and so sets a new starting point.
 */
#include "Core/Service/Level/LevelService.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

std::string ExperienceHistory::ToString() const
{
    return Format("TotalExperience: {0}, Experience: {1}, Percentage: {2}, Level: {3}, RequiredExperience: {4}",
                  TotalExperience, Experience, Percentage, Level, RequiredExperience);
}

LevelService::LevelService(std::shared_ptr<UserModel> userModel, std::shared_ptr<IAppsFlyerTrackService> appsFlyer,
                           std::shared_ptr<IFirebaseTrackService> firebase,
                           std::shared_ptr<ITransitionManager> transitions) :
    _userModel(std::move(userModel)), _appsFlyer(std::move(appsFlyer)), _firebase(std::move(firebase)),
    _transitions(std::move(transitions))
{
    // Without a transition manager the histories are emptied by the explicit clear calls alone.
    // The handler captures `this`, so it must not outlive the service; `Dispose` drops it.
    if (_transitions)
        _transitionsDone.Add(_transitions->OnTransitionCompleted(), this, [this](ContextType, ContextType next) {
            // A sign-out clears them too: the next account must not play this one's gains.
            if (next == ContextType::Game || next == ContextType::Login) {
                _experienceHistory.clear();
                _levelUpHistory.clear();
            }
        });
}

LevelService::LevelService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    LevelService(locator.Get<UserModel>(), locator.Get<IAppsFlyerTrackService>(), locator.Get<IFirebaseTrackService>(),
                 locator.Get<ITransitionManager>())
{}

// Copies the model as it stands at the call. Whether the result is a before or an after state
// depends on where the caller takes it, so the calls must not be moved across the writes.
ExperienceHistory LevelService::Snapshot() const
{
    return {.TotalExperience = _userModel->TotalExperience,
            .Experience = _userModel->Exp,
            .Percentage = _userModel->Percentage,
            .Level = _userModel->Level,
            .RequiredExperience = _userModel->RequiredExperience};
}

void LevelService::TrackLevelReached(std::int32_t level)
{
    // Four milestones are reported: level 10 goes out as "level10_reach", level 11 sends nothing.
    // Either tracker may be missing without silencing the other.
    if (level != 3 && level != 5 && level != 10 && level != 20)
        return;
    const std::string name = Format("level{0}_reach", level);
    if (_firebase)
        _firebase->TrackLevel(name);
    if (_appsFlyer)
        _appsFlyer->TrackEvent(name);
}

void LevelService::UpdateExperience(std::int64_t totalExp, std::int32_t level, std::int32_t percentage,
                                    std::int64_t experience, std::string levelName, std::int64_t requiredExp)
{
    UserModel& user = *_userModel;
    Logger::Info(
        Format("[LevelService]::UpdateExperience;current; Level: {0}, Percentage: {1}, LevelName: {2}, "
               "Exp: {3}, ",
               user.Level, user.Percentage, user.LevelName, user.Exp) +
        Format("new; Level:{0}, Percentage: {1}, LevelName: {2}, Exp: {3}", level, percentage, levelName, experience));
    // The first update after a clear keeps the state before the change, later ones append the
    // state after it. Totals going from 100 to 150 and then 180 leave three entries and a delta of
    // 80.
    if (_experienceHistory.empty())
        _experienceHistory.push_back(Snapshot());
    user.LevelName = levelName;
    user.Level = level;
    user.Percentage = percentage;
    user.Exp = experience;
    user.TotalExperience = totalExp;
    user.RequiredExperience = requiredExp;
    TrackLevelReached(level);
    _experienceHistory.push_back(Snapshot());
    // Raised once the model and the history are both current, so a handler may read either.
    _onExperienceUpdate.RaiseGuarded(totalExp, level, percentage, experience, levelName);
}

void LevelService::OnLevelUpdated(std::int64_t prize, std::int32_t newLevel, std::string newLevelName,
                                  std::int64_t newExperience, std::int64_t newRequiredExperience,
                                  std::int32_t percentage)
{
    UserModel& user = *_userModel;
    Logger::Info(Format("[LevelService]::UpdateExperience;current; Level: {0}, Percentage: {1}, LevelName: {2}, "
                        "Exp: {3}, ReqExp: {4}, ",
                        user.Level, user.Percentage, user.LevelName, user.Exp, user.RequiredExperience) +
                 Format("new; Level:{0}, Percentage: {1}, LevelName: {2}, Exp: {3}, ReqExp: {4}, Prize: {5}", newLevel,
                        percentage, newLevelName, newExperience, newRequiredExperience, prize));
    // Taken before the model is written, and used as the starting point of whichever history is
    // still empty.
    const ExperienceHistory before = Snapshot();
    if (_levelUpHistory.empty())
        _levelUpHistory.push_back(before);
    // An `UpdateExperience` that follows is then measured from before the level-up, not from the
    // new level.
    if (_experienceHistory.empty())
        _experienceHistory.push_back(before);
    // Kept aside because the model's level is overwritten just below, while the level-up event
    // reports the old one.
    const std::int32_t previousLevel = user.Level;
    user.LevelName = std::move(newLevelName);
    user.Level = newLevel;
    user.Percentage = percentage;
    user.Exp = newExperience;
    user.RequiredExperience = newRequiredExperience;
    _levelUpHistory.push_back(Snapshot());
    // The name was moved into the model, so it is read back from there. A level-up message brings
    // no total, so `TotalExperience` goes out as the model already had it.
    _onExperienceUpdate.RaiseGuarded(user.TotalExperience, user.Level, user.Percentage, user.Exp,
                                     user.LevelName.value_or(""));
    // Comes after the experience event, so level-up handlers run when experience listeners have
    // already been told.
    _onLevelUp.RaiseGuarded(previousLevel, newLevel, prize);
}

bool LevelService::TryGetExperienceDelta(ExperienceHistory& beforeGame, ExperienceHistory& afterGame,
                                         std::int64_t& increaseDelta) const
{
    // The outputs are zeroed as well, so that a caller who ignores the answer does not read old
    // numbers.
    if (_experienceHistory.empty()) {
        Logger::Debug("[LevelService]::TryGetExperienceDelta; {0}, {1}", 0, _levelUpHistory.size());
        beforeGame = {};
        afterGame = {};
        increaseDelta = 0;
        return false;
    }
    beforeGame = _experienceHistory.front();
    afterGame = _experienceHistory.back();
    increaseDelta = afterGame.TotalExperience - beforeGame.TotalExperience;
    Logger::Debug("[LevelService]::TryGetExperienceDelta; b: {0}, a: {1}, delta: {2}", beforeGame, afterGame,
                  increaseDelta);
    return true;
}

void LevelService::Dispose()
{
    // Ends the clearing on transitions; the histories and the model stay as they are.
    _transitionsDone.Clear();
}

} // namespace Quadrel::Core
