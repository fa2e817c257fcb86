#pragma once

#include "Core/Remote/Web/WebError.h"
#include "Core/Remote/Web/WebRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// The player's message to support. Its reply names the upload addresses, which grant write access, so neither the
/// request nor the reply reaches the log.
class FeedbackRequest final : public FormRequest
{
public:
    struct Form
    {
        std::string SupportMessage;
        std::string Email;
        /// "-1" before sign-in.
        std::string UserId;
        std::string Origin;
        std::string ClientAppVersion;
        std::string DeviceType;
        std::int64_t UnixSeconds = 0;
    };

    FeedbackRequest(const Form& form, const std::string& salt);

    bool ShouldLogRequest() const override { return false; }
    bool ShouldLogResponse() const override { return false; }
    WebUrlBuilder GetUrlBuilder(const std::string& baseUrl) const override;

private:
    std::string _deviceType;
};

struct ReportData
{
    std::string MyUserId;
    std::string UserId;
    std::int32_t CategoryId = 0;
    std::string MessageTxt;
    std::string ChatStr;
};

/// A report of another player, signed with the report salt.
class ReportRequest final : public FormRequest
{
public:
    ReportRequest(const ReportData& data, const std::string& salt, std::int64_t unixSeconds);
};

struct DSAReportData
{
    std::string Email;
    std::string ReportType;
    std::vector<std::int32_t> CategoryIds;
    std::string UserComplaint;
    std::string Data;
};

class DSAReportRequest final : public FormRequest
{
public:
    DSAReportRequest() : FormRequest("dsa/complaint") {}
    void SetParameters(const DSAReportData& data);
};

/// A file uploaded whole to an address that the feedback reply gave out.
class AwsUploadRequest final : public UploadFileRequest
{
public:
    static constexpr std::string_view ScreenshotContentType = "image/jpeg";
    static constexpr std::string_view LogContentType = "text/plain; charset=utf-8";

    AwsUploadRequest(std::string endPoint, std::string fileData, std::string contentType) :
        _endPoint(std::move(endPoint)), _fileData(std::move(fileData)), _contentType(std::move(contentType))
    {}

    HttpMethod Method() const override { return HttpMethod::Put; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return _endPoint; }
    bool ShouldLogRequest() const override { return false; }
    bool ShouldLogResponse() const override { return false; }
    bool UsesGameBaseUrl() const override { return false; }
    std::string ContentType() const override { return _contentType; }
    std::string Payload() const override { return _fileData; }

private:
    std::string _endPoint;
    std::string _fileData;
    std::string _contentType;
};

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

struct FeedbackResponse
{
    static constexpr std::int32_t Success = 0;
    static constexpr std::int32_t FeedbackLimitReached = 102;

    std::int32_t Status = 0;
    std::string LogUploadUrl;
    std::string ScreenshotUploadUrl;
    std::int32_t ErrorCode = 0;
    void MapJson(Platform::JsonFields& json);
};

struct UploadScreenshotResponse
{
    bool Success = false;
    void MapJson(Platform::JsonFields& json);
};

class DSAReportResponse final : public WebResponse
{
public:
    bool IsSuccess = false;
    std::int32_t Code = 0;
    std::string Error;

    bool Success() const override { return IsSuccess; }
    std::optional<std::string> ErrorMessage() const override { return Error; }
    int ErrorCode() const override { return Code; }
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
