/*
 * Ties each reply field to its JSON key, so that a reply type given to IWebService::SendRequest
 * can be filled from the body.
 */
#include "Core/Remote/Web/Feedback/FeedbackResponses.h"

#include "Core/Remote/Web/BasicWebRequest.h"
#include "Core/Remote/Web/FormRequest.h"
#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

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
    // The key and the member differ in name here: "error_code" fills Code, which ErrorCode() then
    // reports.
    json("error_code", Code);
    json("error", Error);
}

} // namespace Quadrel::Core
