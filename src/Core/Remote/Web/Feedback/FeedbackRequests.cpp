#include "Core/Remote/Web/Feedback/FeedbackRequests.h"

#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

FeedbackRequest::FeedbackRequest(const Form& form, const std::string& salt) :
    FormRequest("feedback"), _deviceType(form.DeviceType)
{
    const std::string time = std::to_string(form.UnixSeconds);
    AddParameter("uid", form.UserId);
    AddParameter("time", time);
    AddParameter("hash", Util::Md5(form.UserId + time + salt));
    AddParameter("email", form.Email);
    AddParameter("user_message", form.SupportMessage);
    AddParameter("client_app_version", form.ClientAppVersion);
    AddParameter("origin", form.Origin);
}

WebUrlBuilder FeedbackRequest::GetUrlBuilder(const std::string& baseUrl) const
{
    auto builder = FormRequest::GetUrlBuilder(baseUrl);
    builder.AddParameter("type", _deviceType);
    return builder;
}

ReportRequest::ReportRequest(const ReportData& data, const std::string& salt, std::int64_t unixSeconds) :
    FormRequest("feedback/report/profile")
{
    AddParameter("myUserId", data.MyUserId);
    AddParameter("userId", data.UserId);
    AddParameter("categoryId", data.CategoryId);
    AddParameter("messageTxt", data.MessageTxt);
    AddParameter("chatStr", data.ChatStr);
    AddParameter("t", unixSeconds);
    AddParameter("hash", Util::Md5(data.MyUserId + salt + std::to_string(unixSeconds)));
}

void DSAReportRequest::SetParameters(const DSAReportData& data)
{
    std::string categories;
    for (const auto id : data.CategoryIds)
        categories += (categories.empty() ? "" : ",") + std::to_string(id);
    AddParameter("email", data.Email);
    AddParameter("report_type", data.ReportType);
    AddParameter("category_ids", categories);
    AddParameter("user_complaint", data.UserComplaint);
    AddParameter("data", data.Data);
}

SumoTrackRequest::SumoTrackRequest(std::string baseUrl, const std::string& collectorToken) :
    BasicWebRequest(HttpMethod::Post, ParameterEncoding::JsonEncode, "receiver/v1/http/" + collectorToken),
    _baseUrl(std::move(baseUrl))
{}

WebUrlBuilder SumoTrackRequest::GetUrlBuilder(const std::string&) const
{
    return WebUrlBuilder(_baseUrl, EndPoint());
}

void FeedbackResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("log_upload_url", LogUploadUrl);
    json("screenshot_upload_url", ScreenshotUploadUrl);
    json("error_code", ErrorCode);
}

void UploadScreenshotResponse::MapJson(Platform::JsonFields& json)
{
    json("success", Success);
}

void DSAReportResponse::MapJson(Platform::JsonFields& json)
{
    json("success", IsSuccess);
    json("error_code", Code);
    json("error", Error);
}

} // namespace Quadrel::Core
