/*
 * Holds the replies of the feedback calls as records with defaults, of which only the report reply
 * answers through the WebResponse interface.
 */
#pragma once

#include "Core/Remote/Web/WebResponse.h"

#include <cstdint>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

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
    // Starts as false, so the default record made for an accepted empty reply does not count as a
    // success.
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
    // Holds a value even on success, so test Success() and not the presence of a message.
    std::optional<std::string> ErrorMessage() const override { return Error; }
    int ErrorCode() const override { return Code; }
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
