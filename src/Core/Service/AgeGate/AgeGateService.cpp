/*
 * Decides whether a player must state an age range, using the experiment's data and three values
 * kept in the preferences under keys that carry the player's id: the answer, the end of the wait
 * and the acceptance of the terms. CheckAgeGateAvailable ends in Pass or Show and loads the data
 * that SetState later measures the chosen range against. A too-young range makes SetState store
 * the end of the wait before the countdown starts, so a later check can resume it.
 */
#include "Core/Service/AgeGate/AgeGateService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Optimization/AgeGateExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Timing/TimeData.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

#include <limits>

namespace Quadrel::Core {

namespace {

using Keys = Constants::AgeGate;
// A range whose Max equals this has no upper age.
constexpr std::int32_t Unbounded = std::numeric_limits<std::int32_t>::max();
constexpr std::string_view DatePattern = "yyyy-MM-dd";

} // namespace

AgeGateService::AgeGateService(Dependencies dependencies) : _d(std::move(dependencies)) {}

// Without a player model the id is "0", so the preference keys can still be formed.
std::string AgeGateService::Vyid() const
{
    return std::to_string(_d.Corvane ? _d.Corvane->Vyid : 0);
}

std::string AgeGateService::Key(std::string_view format) const
{
    return Format(format, Vyid());
}

// The checks run in a fixed order: no answer yet, a wait still running, terms not accepted, then
// the age itself.
bool AgeGateService::CheckAgeGateAvailable()
{
    // The timers are looked up before StopTimer, which needs them to end a countdown left by an
    // earlier check.
    _timers = _d.Timers ? _d.Timers() : nullptr;
    StopTimer();
    const auto experiment = _d.Experiments ? _d.Experiments->GetExperiment<AgeGateExperiment>() : nullptr;
    if (!experiment) {
        if (_d.Tracking)
            _d.Tracking->Track({.Counter = "compliance_age_gate_error", .Kingdom = "error"});
        return Pass();
    }
    _data = experiment->AgeGateData();
    // Without ranges there is nothing the player could answer, so the gate counts as not configured.
    if (!_data || !_data->Show || _data->AgeRanges.empty())
        return Pass();

    // -1 means nothing is stored; ClearCooldown writes the same value when a wait ends.
    const std::int64_t answered = _d.Prefs->GetLong(Key(Keys::AgeGateSelectedAgePrefsKey), -1);
    const std::int64_t cooldownEnd = _d.Prefs->GetLong(Key(Keys::AgeGateCooldownPrefsKey), -1);
    Logger::Info("AgeGateData: {0}", _data->ToString());
    if (answered == -1 && cooldownEnd == -1)
        return Show(AgeGateState::ApproveRequired);
    // With an end of 1000 and a clock at 940, the wait resumes with 60 seconds left. A stored -1
    // gives a negative number and falls through.
    const std::int64_t remaining = cooldownEnd - DateTime::UtcNow().ToUnixSeconds();
    if (remaining >= 1) {
        Show(AgeGateState::NotApprovedAndWaiting);
        StartTimer(remaining);
        return true;
    }
    // A player whose wait has run out and who never accepted the terms lands here and is asked for
    // an age again.
    if (_d.Prefs->GetInt(Key(Keys::AgeGateTosPpPrefsKey), 0) == 0)
        return Show(AgeGateState::ApproveRequired);
    // The stored answer is the upper end of the chosen range: 13 to 17 is kept as 17, which passes
    // a minimum of 13 but not one of 18.
    if (answered >= _data->MinAge)
        return Pass();
    return Show(AgeGateState::NotApproved);
}

bool AgeGateService::Pass()
{
    // Set before the event, because PrivacyGate reads the state inside its handler and connects
    // only on Approved.
    _state = AgeGateState::Approved;
    _onDataFailed.RaiseGuarded();
    return false;
}

bool AgeGateService::Show(AgeGateState state)
{
    _state = state;
    _onShowRequired.RaiseGuarded();
    return true;
}

// For a range of 13 to 17 the earliest birth date is today 17 years ago and the latest is today 13
// years ago.
void AgeGateService::SetAttributes(const RegionalAgeRange& range)
{
    const DateTime now = DateTime::UtcNow();
    _d.Prefs->SetLong(Key(Keys::AgeGateSelectedAgePrefsKey), range.Max);
    // An open-ended range says nothing of the earliest birth date; an earlier answer's date must not stay behind.
    _minDob = range.Max != Unbounded ? now.AddYears(-range.Max).ToString(DatePattern) : std::string();
    _d.Prefs->SetString(Key(Keys::AttributesMinDobPrefsKey), _minDob);
    // A range without a lower bound starts at birth.
    _maxDob = now.AddYears(-std::max(range.Min, 0)).ToString(DatePattern);
    _d.Prefs->SetString(Key(Keys::AttributesMaxDobPrefsKey), _maxDob);
    _d.Prefs->SetLong(Key(Keys::AttributesLastCollectedTimestampPrefsKey), now.ToUnixSeconds());
    Logger::Info("[AgeGateService] Set; range: {0} min: {1} max: {2}", range.RangeText, _minDob, _maxDob);
}

void AgeGateService::SetState(const RegionalAgeRange& range)
{
    const std::int32_t minAge = _data ? _data->MinAge : 0;
    // Only the upper end counts. With a minimum of 13, the range 0 to 12 starts the wait, while 10
    // to 13 is approved.
    if (range.Max < minAge) {
        _isAllowedToPlay = false;
        const std::int64_t cooldown = _data ? _data->Cooldown : 0;
        SetCooldownEndsAtTimestamp(DateTime::UtcNow().ToUnixSeconds() + cooldown);
        _state = AgeGateState::NotApprovedAndWaiting;
        StartTimer(cooldown);
        return;
    }
    _isAllowedToPlay = true;
    _state = AgeGateState::Approved;
    _onApproved.RaiseGuarded();
}

void AgeGateService::SetCooldownEndsAtTimestamp(std::int64_t unixSeconds)
{
    Logger::Info("[AgeGateService] Set Cooldown Ends At: {0}", unixSeconds);
    _d.Prefs->SetLong(Key(Keys::AgeGateCooldownPrefsKey), unixSeconds);
}

void AgeGateService::OnAgeGateTossPpAccepted()
{
    _d.Prefs->SetInt(Key(Keys::AgeGateTosPpPrefsKey), 1);
}

// Without a timer manager no countdown runs, yet the stored end still holds the player at the next
// check.
void AgeGateService::StartTimer(std::int64_t seconds)
{
    if (!_timers)
        _timers = _d.Timers ? _d.Timers() : nullptr;
    if (!_timers)
        return;
    // Killed first, so that a repeated start does not leave the former countdown running under the
    // same key.
    _timers->Kill(CooldownTimerKey);
    _timers->Start(std::make_shared<TimeData>(
        std::string(CooldownTimerKey), seconds,
        Weak(this, [this](std::int64_t remaining) { _onCooldownTick.RaiseGuarded(remaining); }),
        Weak(this, [this] { ClearCooldown(); })));
}

// Forgets the end of the wait and signals it with -1. The state stays as it was until the next
// check or answer sets it.
void AgeGateService::ClearCooldown()
{
    Logger::Info("[AgeGateService] ClearCooldown");
    _d.Prefs->SetLong(Key(Keys::AgeGateCooldownPrefsKey), -1);
    _onCooldownTick.RaiseGuarded(-1);
}

void AgeGateService::StopTimer()
{
    if (_timers)
        _timers->Kill(CooldownTimerKey);
}

} // namespace Quadrel::Core
