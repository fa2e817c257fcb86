/*
 * Lets the experiment alone decide whether the consent dialog is due; a stored acceptance is not
 * read here. On acceptance it tracks the event, stores the time under a per-player key and then
 * tells the listeners. Null tracking or prefs skip only their own step, and the listeners are
 * still told.
 */
#include "Core/Service/Vppa/VppaService.h"

#include "Core/Model/CorvaneModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Optimization/VppaExperiment.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

VppaService::VppaService(std::shared_ptr<OptimizationServiceBase> experiments, std::shared_ptr<IPrefs> prefs,
                         std::shared_ptr<CorvaneModel> corvane, std::shared_ptr<ITrackService> tracking) :
    _experiments(std::move(experiments)), _prefs(std::move(prefs)), _corvane(std::move(corvane)),
    _tracking(std::move(tracking))
{}

bool VppaService::CheckVppaDialogAvailable()
{
    const auto experiment = _experiments ? _experiments->GetExperiment<VppaExperiment>() : nullptr;
    if (!experiment || !experiment->ShowDialog)
        return false;
    _onShowRequired.RaiseGuarded();
    return true;
}

void VppaService::SetApproved()
{
    if (_tracking)
        _tracking->Track({.Counter = "vppa", .Kingdom = "accept"});
    if (_prefs) {
        // Without a `CorvaneModel` the key is built with id 0. The save precedes `_onApproved`, so
        // its listeners run after the time was stored.
        const std::int64_t vyid = _corvane ? _corvane->Vyid : 0;
        _prefs->SetLong(Format(Constants::AgeGate::VppaAcceptedTimestampPrefsKey, vyid),
                        DateTime::UtcNow().ToUnixSeconds());
        _prefs->Save();
    }
    _onApproved.RaiseGuarded();
}

} // namespace Quadrel::Core
