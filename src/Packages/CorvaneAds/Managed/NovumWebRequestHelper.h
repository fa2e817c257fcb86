#pragma once

#include "Platform/Net/Http.h"

namespace Corvane::Ads::Managed {

/// Tests of a finished web request's outcome.
struct NovumWebRequestHelper
{
    /// No answer came: the address could not be reached, or the transfer broke off.
    static bool IsConnectionError(const Platform::HttpResponse* response);
    /// The server answered with an error status.
    static bool IsProtocolError(const Platform::HttpResponse* response);
};

} // namespace Corvane::Ads::Managed
