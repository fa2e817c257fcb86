#pragma once

#include "Core/Service/RateUs/IRateUsService.h"
#include "Core/Service/RateUs/IReviewService.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

class ActiveGameModel;
class IPrefs;
class UserModel;

/// Counts the player's wins in a row at every finished game and keeps his answers in the preferences.
class RateUsService final : public IRateUsService
{
public:
    static constexpr std::string_view IsUserRatedKey = "PrefKeyIsUserRated";
    static constexpr std::string_view LastSeenKey = "PrefKeyRateUsLastSeen";
    static constexpr int WinsBeforePrompt = 3;
    /// Whole days after "later" before the prompt may come again.
    static constexpr std::int64_t DaysAfterLater = 7;

    RateUsService(std::shared_ptr<UserModel> user, std::shared_ptr<IPrefs> prefs,
                  std::shared_ptr<IReviewService> review, std::shared_ptr<ActiveGameModel> activeGame);
    ~RateUsService() override;

    Event<>& OnFeedbackRequested() override { return _onFeedbackRequested; }
    bool IsAvailable() const override;
    void OnLaterClicked() override;
    void OnRateClicked() override;
    RateUsClickedResult GetResult(int starRate) override;
    void ShowNativeReviewUi() override;
    void OnShown() override;

    int WinningSeries() const { return _winningSeries; }

private:
    void OnGameEnd();

    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<IReviewService> _review;
    std::shared_ptr<ActiveGameModel> _activeGame;
    int _winningSeries = 0;
    bool _shownThisRun = false;
    Event<> _onFeedbackRequested;

    /// The table's game end, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
