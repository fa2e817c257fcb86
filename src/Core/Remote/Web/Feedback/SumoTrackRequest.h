#pragma once

#include "Core/Remote/Web/BasicWebRequest.h"

#include <string>

namespace Quadrel::Core {

/// One record of the sign-in funnel, for a log-collection service outside the game's API. Its values arrive in the
/// order the setters are called.
class SumoTrackRequest final : public BasicWebRequest
{
public:
    /// `baseUrl` is the collection service's address, `collectorToken` the last segment of its path.
    SumoTrackRequest(std::string baseUrl, const std::string& collectorToken);

    bool ShouldLogRequest() const override { return false; }
    bool ShouldLogResponse() const override { return false; }
    bool UsesGameBaseUrl() const override { return false; }
    WebUrlBuilder GetUrlBuilder(const std::string& baseUrl) const override;

    void SetCounter(std::string value) { AddParameter("counter", std::move(value)); }
    void SetStep(std::string value) { AddParameter("step", std::move(value)); }
    void SetTimestamp(std::string value) { AddParameter("ts", std::move(value)); }
    void SetOS(std::string value) { AddParameter("os", std::move(value)); }
    void SetDeviceName(std::string value) { AddParameter("device_name", std::move(value)); }
    void SetConnectionType(std::string value) { AddParameter("conn", std::move(value)); }
    void SetDeviceId(std::string value) { AddParameter("device_id", std::move(value)); }
    void SetSession(std::string value) { AddParameter("session", std::move(value)); }
    void SetCumulative(std::string value) { AddParameter("cumulative_ts", std::move(value)); }
    void SetLoginMethod(std::string value) { AddParameter("login_method", std::move(value)); }
    void SetResult(std::string value) { AddParameter("result", std::move(value)); }
    void SetErrorCode(std::string value) { AddParameter("error_code", std::move(value)); }
    void SetBuildNumber(std::string value) { AddParameter("build_number", std::move(value)); }
    void SetVendorName(std::string value) { AddParameter("sdk_name", std::move(value)); }
    void SetUserType(std::string value) { AddParameter("user_type", std::move(value)); }

private:
    std::string _baseUrl;
};

} // namespace Quadrel::Core
