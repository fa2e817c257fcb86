/*
 * Fetches the client's identity from run-scoped storage, shared by its callers.
 */
#include "Packages/CorvaneAds/Context/ClientParameters.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

ClientParameters& ClientParameters::Instance()
{
    return RunScoped<ClientParameters>();
}

} // namespace Corvane::Ads
