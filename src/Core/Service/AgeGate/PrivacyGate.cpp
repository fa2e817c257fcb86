/*
 * Runs the steps of a sign-in in order and completes one task when the account may connect. Await
 * starts the chain, RunFurtherWaits goes through the extra consents one by one, AskVideoPrivacy
 * and CheckAgeGate follow, and the age gate's events lead to TryToConnect. The steps share
 * _waiting and _generation, which let a late callback find out that its wait has ended or been
 * replaced.
 */
#include "Core/Service/AgeGate/PrivacyGate.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Vppa/IVppaService.h"

namespace Quadrel::Core {

PrivacyGate::PrivacyGate(Dependencies dependencies) : _d(std::move(dependencies)) {}

PrivacyGate::~PrivacyGate()
{
    StopListening();
}

Task<bool> PrivacyGate::Await()
{
    Abandon();
    _wait = TaskCompletionSource<bool>();
    _waiting = true;
    // If wait 1 is abandoned and wait 2 begins, a callback that still carries 1 fails IsCurrent
    // and does nothing.
    const int generation = ++_generation;
    // Taken before the steps start, since a new Await replaces _wait.
    const Task<bool> answer = _wait.GetTask();
    // A suspended account, or one whose deletion runs, never connects: its popup ends the sign-in.
    if (_d.Legal && _d.Legal->GetGdprState() != GdprState::None) {
        Logger::Info("[PrivacyGate] The account's privacy state is {0}: no connection",
                     EnumName(_d.Legal->GetGdprState()));
        // The task stays pending and _waiting stays true, so Abandon can still cancel it.
        return answer;
    }
    const Task<bool> experiments = _d.Experiments ? _d.Experiments->Init() : Task<bool>::FromResult(false);
    // The result is ignored: the chain goes on even when the experiments could not be loaded.
    experiments.Callback(Weak(this, [this, generation](const Task<bool>&) { RunFurtherWaits(0, generation); }));
    return answer;
}

void PrivacyGate::Abandon()
{
    // Clearing the flag first makes a second call do nothing and turns IsCurrent false before the
    // cancellation reaches its listeners.
    if (!std::exchange(_waiting, false))
        return;
    StopListening();
    if (_d.TosPp)
        _d.TosPp->OnNewUserLoginSuccess = nullptr;
    Logger::Info("[PrivacyGate] The sign-in's wait is abandoned");
    _wait.TrySetCanceled();
}

void PrivacyGate::RunFurtherWaits(std::size_t index, int generation)
{
    if (!IsCurrent(generation))
        return;
    if (index >= _d.FurtherWaits.size()) {
        AskVideoPrivacy(generation);
        return;
    }
    Task<bool> wait;
    // A wait that throws at once is turned into a failed task, so it is handled like one that
    // fails later.
    try {
        wait = _d.FurtherWaits[index]();
    } catch (const std::exception& error) {
        wait = Task<bool>::FromException(std::runtime_error(error.what()));
    }
    wait.Callback(Weak(this, [this, index, generation](const Task<bool>& done) {
        if (!IsCurrent(generation))
            return;
        // Only a false answer stops the chain here, with the sign-in's task still pending; true
        // and failure both move to the next index.
        if (done.IsSucceeded() && !done.Result()) {
            Logger::Info("[PrivacyGate] A consent holds the sign-in");
            return;
        }
        if (!done.IsSucceeded())
            Logger::Error("[PrivacyGate] A consent wait ended without an answer; the sign-in goes on");
        RunFurtherWaits(index + 1, generation);
    }));
}

void PrivacyGate::AskVideoPrivacy(int generation)
{
    // Subscribed before the check, because CheckAgeGateAvailable may raise the data-failed event
    // before it returns.
    if (_d.AgeGate) {
        _ageGateAnswers.Add(_d.AgeGate->OnAgeGateApproved(), this, &PrivacyGate::OnAgeGateApproved);
        _ageGateAnswers.Add(_d.AgeGate->OnAgeGateDataFailed(), this, &PrivacyGate::OnAgeGateDataFailed);
    }
    if (_d.Vppa) {
        // Subscribed first: the dialog may be accepted before the check returns.
        _vppaApproved.Add(_d.Vppa->OnVppaApproved(), this, [this, generation] {
            _vppaApproved.Clear();
            if (IsCurrent(generation))
                CheckAgeGate(generation);
        });
        // True means the dialog is up; the handler above then carries the chain on.
        if (_d.Vppa->CheckVppaDialogAvailable())
            return;
        _vppaApproved.Clear();
    }
    CheckAgeGate(generation);
}

void PrivacyGate::CheckAgeGate(int generation)
{
    if (!IsCurrent(generation))
        return;
    if (!_d.AgeGate) {
        TryToConnect();
        return;
    }
    // The returned value is not needed, as the outcome arrives through the subscribed events.
    _d.AgeGate->CheckAgeGateAvailable();
}

void PrivacyGate::OnAgeGateApproved()
{
    if (!_waiting)
        return;
    // Further answers of the age gate are no longer heard, so the terms are asked for once per
    // wait.
    StopListening();
    if (!_d.TosPp) {
        TryToConnect();
        return;
    }
    // The terms are accepted anew after the gate; only then does the sign-in go on.
    _d.TosPp->OnNewUserLoginSuccess = Weak(this, [this, generation = _generation] {
        if (_d.AgeGate)
            _d.AgeGate->OnAgeGateTossPpAccepted();
        if (IsCurrent(generation))
            TryToConnect();
    });
    _d.TosPp->InvokeTossPpAfterAgeGate();
}

void PrivacyGate::OnAgeGateDataFailed()
{
    if (!_waiting)
        return;
    StopListening();
    TryToConnect();
}

void PrivacyGate::TryToConnect()
{
    // Both conditions are read afresh, since the privacy state may have changed while the player
    // was answering.
    const bool privacyClear = !_d.Legal || _d.Legal->GetGdprState() == GdprState::None;
    const bool ageApproved = !_d.AgeGate || _d.AgeGate->GetAgeGateState() == AgeGateState::Approved;
    if (!privacyClear || !ageApproved) {
        Logger::Info("[PrivacyGate] Not connecting: the privacy state or the age gate holds the sign-in");
        return;
    }
    // Cleared before the result is set, so a listener that calls Await or Abandon does not cancel
    // a finished wait.
    _waiting = false;
    _wait.TrySetResult(true);
}

void PrivacyGate::StopListening()
{
    _vppaApproved.Clear();
    _ageGateAnswers.Clear();
}

} // namespace Quadrel::Core
