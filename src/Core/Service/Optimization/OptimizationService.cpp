#include "Core/Service/Optimization/OptimizationService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Utils/Constants.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

OptimizationServiceBase::OptimizationServiceBase(std::shared_ptr<Corvane::Services::DravexServiceBase> dravex,
                                                 std::shared_ptr<ExperimentFactoryBase> factory) :
    _dravex(std::move(dravex)), _factory(std::move(factory))
{}

std::shared_ptr<ExperimentBase> OptimizationServiceBase::GetExperimentByName(std::string_view name) const
{
    for (const auto& experiment : _experiments) {
        if (experiment->Experiment() == name)
            return experiment;
    }
    return nullptr;
}

Task<bool> OptimizationServiceBase::Init()
{
    _experiments.clear();
    Corvane::Services::StringMap attributes = Attributes().value_or(Corvane::Services::StringMap());
    if (_additionalAttributes) {
        for (const auto& [key, value] : *_additionalAttributes)
            attributes.Set(key, value);
    }
    std::vector<std::string> names = ExperimentName::AllExperiments();
    if (_additionalExperiments)
        names.insert(names.end(), _additionalExperiments->begin(), _additionalExperiments->end());

    bool succeeded = false;
    if (_dravex) {
        const auto result = co_await _dravex->Assignments(Corvane::Services::DravexAssignmentsQuery{
            .Experiments = names,
            .Attributes = std::move(attributes),
            .Environment = BuildInfo::Environment == Environment::Production
                               ? Corvane::Services::DravexEnvironment::Production
                               : Corvane::Services::DravexEnvironment::Development,
            .IncludeGamewideExperiments = true,
            .MaxRetries = 0});
        succeeded = result.IsSuccessful() && result.Assignments().has_value();
        if (succeeded) {
            for (const auto& [name, assignment] : *result.Assignments()) {
                if (auto experiment = _factory ? _factory->GetExperiment(assignment) : nullptr)
                    _experiments.push_back(std::move(experiment));
            }
        } else {
            Logger::Error("[OptimizationService] Error retrieving experiment assignments for {0}: {1}",
                          Runtime::Join(ExperimentName::AllExperiments(), ","), result.ToString());
        }
    }
    _areExperimentsReady = true;
    _onExperimentsReady.Raise();
    co_return succeeded;
}

OptimizationService::OptimizationService(std::shared_ptr<Corvane::Services::DravexServiceBase> dravex,
                                         std::shared_ptr<IPrefs> prefs, std::shared_ptr<CorvaneModel> corvane,
                                         std::string appVersion) :
    OptimizationServiceBase(std::move(dravex), New<ExperimentFactory>()), _prefs(std::move(prefs)),
    _corvane(std::move(corvane)), _appVersion(std::move(appVersion))
{}

std::optional<Corvane::Services::StringMap> OptimizationService::Attributes() const
{
    Corvane::Services::StringMap attributes;
    if (_prefs) {
        const std::int64_t vyid = _corvane ? _corvane->Vyid : 0;
        const auto key = [vyid](std::string_view format) { return Format(format, vyid); };
        using Keys = Constants::AgeGate;
        const std::int64_t collected = _prefs->GetLong(key(Keys::AttributesLastCollectedTimestampPrefsKey), -1);
        if (collected != -1) {
            const bool answered = _prefs->GetInt(key(Keys::AgeGateTosPpPrefsKey), 0) != 0;
            attributes.Set("request.custom.min_DOB",
                           answered ? _prefs->GetString(key(Keys::AttributesMinDobPrefsKey), "").value_or("") : "");
            attributes.Set("request.custom.max_DOB",
                           answered ? _prefs->GetString(key(Keys::AttributesMaxDobPrefsKey), "").value_or("") : "");
            attributes.Set("request.custom.collected_ts", Format("{0}", collected));
        }
        const std::int64_t vppaAccepted = _prefs->GetLong(key(Keys::VppaAcceptedTimestampPrefsKey), -1);
        if (vppaAccepted != -1)
            attributes.Set("request.custom.vppa_accept_ts", Format("{0}", vppaAccepted));
    }
    attributes.Set("request.client.appversion", _appVersion);
    return attributes;
}

} // namespace Quadrel::Core
