#include "Packages/CorvaneAds/Managed/ReportRequest.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Ads::Managed {

ReportRequest::ReportRequest(AdEngineEndpoint endpoint) :
    ReportRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{}

ReportRequest::ReportRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), REPORT_PATH, "POST", parameters.AuthToken.value_or(""))
{
    ApplyParameters(parameters);
}

void ReportRequest::Execute(const std::optional<std::vector<ReportEvent>>& events, Success success, Failure failure,
                            int retryLimit)
{
    if (!events) {
        AdLogger::Error(std::string(LOG_TAG) + ": Events list is null, unable to execute request.");
        failure("Events list is null, unable to execute request.");
        return;
    }
    Core::VariantList list;
    list.reserve(events->size());
    for (const ReportEvent& event : *events) {
        Core::Variant fields = Core::Json::Deserialize(event.CustomFields);
        list.push_back(fields.AsDictionary() ? std::move(fields) : Core::Variant());
    }
    AddExtraParameterToRequest(EVENTS, std::move(list));
    SendRequest([success = std::move(success)](const std::optional<std::string>&) { success(); },
                [failure](const RequestFailedResponse& response) { failure(response.ErrorMessage); }, retryLimit);
}

} // namespace Corvane::Ads::Managed
