/*
 * Asks for ads for a set of slots and reports how long preparing and answering took. `Execute`
 * fills the request and its context, notes the time and sends. On an answer the client storage is
 * updated first, then the timings are reported, and the caller's callback runs last; a failure is
 * likewise reported before it is passed on.
 */
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/RequestFailure.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <charconv>
#include <stdexcept>

namespace Corvane::Ads::Managed {
namespace {

std::int64_t Milliseconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace

SelectAdsRequest::SelectAdsRequest(AdEngineEndpoint endpoint) :
    SelectAdsRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{
    // Runs once the delegated constructor has finished, so applying the parameters is not part of
    // the measured time.
    _startTime = Clock::now();
}

SelectAdsRequest::SelectAdsRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), SELECT_ADS_PATH, "POST", parameters.AuthToken.value_or(""))
{
    ApplyParameters(parameters);
}

void SelectAdsRequest::Execute(const std::vector<std::string>& slotNames, std::int32_t maxLineItems,
                               const std::string& requestId, std::shared_ptr<IReportService> reportService,
                               Success success, RequestFailure failure, int retryLimit,
                               const Core::VariantMap* cmpAdEngineParameters)
{
    Core::VariantList names(slotNames.begin(), slotNames.end());
    AddExtraParameterToRequest(AD_SLOT_NAMES, std::move(names));
    AddToContext(MAX_LINE_ITEMS_PARAM, maxLineItems);
    AddToContext(REQUEST_ID, requestId);
    if (cmpAdEngineParameters)
        for (const auto& [key, value] : *cmpAdEngineParameters)
            AddToContext(key, value);
    _prepareTime = Clock::now();
    // Without a recorded start time the preparation counts as zero. The callbacks use these local
    // copies, not the members.
    const Clock::time_point start = _startTime.value_or(_prepareTime);
    const Clock::time_point prepared = _prepareTime;
    SendRequest(
        [=](const std::optional<std::string>& text) {
            const Clock::time_point answered = Clock::now();
            SelectAdsResponse response{requestId, std::nullopt};
            // A body that isn't an object leaves the dictionary empty, and the caller still gets
            // `success`, not `failure`.
            const Core::Variant body = Core::Json::Deserialize(text.value_or(""));
            if (const Core::VariantMap* map = body.AsDictionary())
                response.ResponseDictionary = *map;
            const Core::Variant* storage =
                response.ResponseDictionary ? response.ResponseDictionary->Find(CLIENT_STORAGE) : nullptr;
            // Called for every answer, with null when the body has no storage object.
            ClientStorage::SharedStorage().Update(storage ? storage->AsDictionary() : nullptr);
            // With start at 0 ms, prepared at 5, answered at 105 and this call at 107, the three
            // times reported are 107, 100 and 5. The first includes parsing and the storage
            // update.
            if (reportService)
                reportService->ReportSelectAdsCompleted(slotNames, requestId, Milliseconds(Clock::now() - start),
                                                        Milliseconds(answered - prepared), 0,
                                                        Milliseconds(prepared - start), 0);
            success(response);
        },
        [=](const RequestFailedResponse& record) {
            const Clock::time_point now = Clock::now();
            if (reportService)
                reportService->ReportSelectAdsFailed(slotNames, requestId, Milliseconds(now - start),
                                                     Milliseconds(now - prepared), 0, Milliseconds(prepared - start),
                                                     record.ErrorMessage, record.ErrorMessage);
            failure(record.ErrorMessage);
        },
        retryLimit);
}

} // namespace Corvane::Ads::Managed
