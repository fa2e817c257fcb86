/*
 * Builds a JSON POST whose path ends in the collector token.
 */
#include "Core/Remote/Web/Feedback/SumoTrackRequest.h"

namespace Quadrel::Core {

SumoTrackRequest::SumoTrackRequest(std::string baseUrl, const std::string& collectorToken) :
    BasicWebRequest(HttpMethod::Post, ParameterEncoding::JsonEncode, "receiver/v1/http/" + collectorToken),
    _baseUrl(std::move(baseUrl))
{}

// Ignores the base address passed in and uses the one given at construction, in line with
// UsesGameBaseUrl() being false.
WebUrlBuilder SumoTrackRequest::GetUrlBuilder(const std::string&) const
{
    return WebUrlBuilder(_baseUrl, EndPoint());
}

} // namespace Quadrel::Core
