/*
 * Sorts a response's error into a broken transfer or an error status; a null response or one
 * without an error is neither, and no response is both.
 */
#include "Packages/CorvaneAds/Managed/NovumWebRequestHelper.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Net/Http.h"

namespace Corvane::Ads::Managed {

bool NovumWebRequestHelper::IsConnectionError(const Platform::HttpResponse* response)
{
    return response && response->Error != Platform::HttpError::None && response->Error != Platform::HttpError::Status;
}

bool NovumWebRequestHelper::IsProtocolError(const Platform::HttpResponse* response)
{
    return response && response->Error == Platform::HttpError::Status;
}

} // namespace Corvane::Ads::Managed
