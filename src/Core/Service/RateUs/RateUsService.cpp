/*
 * Decides when the rating prompt may appear and where an answer leads. Game ends feed a win
 * counter in memory, IsAvailable weighs it against the stored answers, and OnShown closes the
 * prompt for this run. The later and rate answers are written to the preferences, so they outlast
 * the run, while the counter and the shown flag do not.
 */
#include "Core/Service/RateUs/RateUsService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Utils/Constants.h"
#include "Platform/Sdks/IStoreReview.h"
#include "Runtime/DateTime.h"

namespace Quadrel::Core {

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
/// Ratings above this open the store's review even when the server asks for feedback on low ones.
constexpr int HighestLowRating = 3;

} // namespace

RateUsService::RateUsService(std::shared_ptr<UserModel> user, std::shared_ptr<IPrefs> prefs,
                             std::shared_ptr<IReviewService> review, std::shared_ptr<ActiveGameModel> activeGame) :
    _user(std::move(user)), _prefs(std::move(prefs)), _review(std::move(review)), _activeGame(std::move(activeGame))
{
    if (_activeGame)
        _subscriptions.Add(_activeGame->OnGameEnd, this, &RateUsService::OnGameEnd);
}

RateUsService::~RateUsService() = default;

void RateUsService::OnGameEnd()
{
    // A game without a known winner neither extends nor breaks the series.
    if (_shownThisRun || !_activeGame->LastWinnerData || !_activeGame->LastWinnerData->Winner)
        return;
    // Without a user model no win can be the player's own, so the series falls to 0.
    const bool ownWin = _user && _user->UserId == _activeGame->LastWinnerData->Winner->UserIdText();
    _winningSeries = ownWin ? _winningSeries + 1 : 0;
}

bool RateUsService::IsAvailable() const
{
    if (_shownThisRun || _winningSeries < WinsBeforePrompt)
        return false;
    if (!_prefs)
        return true;
    if (_prefs->GetBool(IsUserRatedKey, false))
        return false;
    const std::int64_t lastSeen = _prefs->GetLong(LastSeenKey, 0);
    // 0 is the default for a missing key and so means that "later" was never chosen.
    if (lastSeen == 0)
        return true;
    // The division drops the part day: 601,200 seconds (6 days 23 hours) give 6 and keep the
    // prompt back, 604,800 give 7 and allow it.
    const std::int64_t wholeDays = (DateTime::UtcNow().ToUnixSeconds() - lastSeen) / SecondsPerDay;
    return wholeDays >= DaysAfterLater;
}

void RateUsService::OnLaterClicked()
{
    if (!_prefs)
        return;
    _prefs->SetLong(LastSeenKey, DateTime::UtcNow().ToUnixSeconds());
    _prefs->Save();
}

void RateUsService::OnRateClicked()
{
    if (!_prefs)
        return;
    _prefs->SetBool(IsUserRatedKey, true);
    _prefs->Save();
}

RateUsClickedResult RateUsService::GetResult(int starRate)
{
    // With feedback active, 3 stars lead to the feedback form and 4 to the store review; without a
    // user model any rating leads to the review.
    if (starRate > HighestLowRating || !_user || !_user->IsRateUsActive)
        return RateUsClickedResult::Review;
    _onFeedbackRequested.Raise();
    return RateUsClickedResult::Feedback;
}

void RateUsService::ShowNativeReviewUi()
{
    if (_review)
        _review->ShowReview();
}

void RateUsService::OnShown()
{
    _winningSeries = 0;
    _shownThisRun = true;
}

} // namespace Quadrel::Core
