/*
 * Builds the experiment request's attributes from the player's stored age-gate and consent
 * preferences. The constructor hands the base class an ExperimentFactory, and the base's Init
 * calls Attributes() for each request, so preferences changed since the last request are picked up
 * by the next one.
 */
#include "Core/Service/Optimization/OptimizationService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Optimization/ExperimentFactory.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Utils/Constants.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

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
        // Goes into each preference key below; without a model the keys are formatted with id 0.
        const std::int64_t vyid = _corvane ? _corvane->Vyid : 0;
        const auto key = [vyid](std::string_view format) { return Format(format, vyid); };
        using Keys = Constants::AgeGate;
        // -1 stands for "not stored": a stored 0 passes the check and is sent as "0".
        const std::int64_t collected = _prefs->GetLong(key(Keys::AttributesLastCollectedTimestampPrefsKey), -1);
        if (collected != -1) {
            // Any non-zero value counts as answered. Otherwise the stored dates are not read, yet
            // collected_ts is still sent.
            const bool answered = _prefs->GetInt(key(Keys::AgeGateTosPpPrefsKey), 0) != 0;
            attributes.Set("request.custom.min_DOB",
                           answered ? _prefs->GetString(key(Keys::AttributesMinDobPrefsKey), "").value_or("") : "");
            attributes.Set("request.custom.max_DOB",
                           answered ? _prefs->GetString(key(Keys::AttributesMaxDobPrefsKey), "").value_or("") : "");
            attributes.Set("request.custom.collected_ts", Format("{0}", collected));
        }
        // Checked apart from the age gate, so either group can be sent without the other.
        const std::int64_t vppaAccepted = _prefs->GetLong(key(Keys::VppaAcceptedTimestampPrefsKey), -1);
        if (vppaAccepted != -1)
            attributes.Set("request.custom.vppa_accept_ts", Format("{0}", vppaAccepted));
    }
    // Needs no preferences, so the result always holds a map.
    attributes.Set("request.client.appversion", _appVersion);
    return attributes;
}

} // namespace Quadrel::Core
