#pragma once

#include "Platform/Net/Http.h"
#include "Platform/Net/IHttpClient.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

/// Calls the outside tracking addresses of an impression once each, one after the other, and only logs how each went.
/// Only http and https addresses are requested; any other is logged as a failed request.
class TrackingUrlList
{
public:
    static constexpr int TIMEOUT = 10;
    static constexpr const char* LOG_TAG = "TrackingUrlList";

    TrackingUrlList(std::optional<std::vector<std::string>> trackingUrls, std::shared_ptr<Platform::IHttpClient> http);

    /// Runs the requests while the ads manager exists; without it nothing is requested.
    void PingUrls() const;
    Runtime::Task<> RequestUrls() const;

    /// Whether an address may be requested: an absolute http or https one.
    static bool IsWebAddress(const std::string& url);

private:
    std::optional<std::vector<std::string>> _trackingUrls;
    std::shared_ptr<Platform::IHttpClient> _http;
};

} // namespace Corvane::Ads::Managed
