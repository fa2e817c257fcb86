#pragma once

#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/AgeGate/AgeGateService.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Vppa/VppaService.h"

#include <memory>

namespace Quadrel::Core::Testing {

/// The real experiment, age-gate and video-privacy services over scripted experiments and prefs in memory, tracked
/// by the test's own `Tracker`. Meant as a base of a test fixture, after the base that starts the loop.
template <class Tracker> class PrivacyServices
{
protected:
    std::shared_ptr<AnsweringDravex> _dravex = New<AnsweringDravex>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<CorvaneModel> _corvane = New<CorvaneModel>();
    std::shared_ptr<Tracker> _tracker = New<Tracker>();
    std::shared_ptr<TimerManager> _timers = New<TimerManager>();
    std::shared_ptr<OptimizationService> _experiments = New<OptimizationService>(_dravex, _prefs, _corvane, "1.0");
    std::shared_ptr<AgeGateService> _ageGate = New<AgeGateService>(
        AgeGateService::Dependencies{.Experiments = _experiments,
                                     .Prefs = _prefs,
                                     .Corvane = _corvane,
                                     .Tracking = _tracker,
                                     .Timers = [this]() -> std::shared_ptr<ITimerManager> { return _timers; }});
    std::shared_ptr<VppaService> _vppa = New<VppaService>(_experiments, _prefs, _corvane, _tracker);
};

} // namespace Quadrel::Core::Testing
