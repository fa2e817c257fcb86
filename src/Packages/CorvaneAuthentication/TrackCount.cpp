/*
 * Builds a count event from a counter and five taxonomy words and hands it to the tracking service
 * without waiting for the outcome.
 */
#include "Packages/CorvaneAuthentication/TrackCount.h"

#include "Packages/CorvaneTrack/TrackCalls.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

namespace Corvane::Authentication::Impl {

void SendCount(Services::Track::TrackServiceBase* trackService, std::int32_t& counter, std::string name,
               std::string kingdom, std::string phylum, std::string clazz, ContextOrError family, ContextOrError genus)
{
    // Sends the value before the increment: a counter at 4 sends 4 and is left at 5.
    const std::int32_t value = counter++;
    if (!trackService)
        return;
    Services::Track::CountCall call;
    call.Counter = std::move(name);
    call.Value = value;
    call.Taxonomy = {std::move(kingdom), std::move(phylum), std::move(clazz), family.value_or(""), genus.value_or("")};
    trackService->LogCount(call).Forget();
}

} // namespace Corvane::Authentication::Impl
