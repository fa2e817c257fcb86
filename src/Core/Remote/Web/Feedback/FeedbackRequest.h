#pragma once

#include "Core/Remote/Web/FormRequest.h"

#include <cstdint>
#include <string>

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

} // namespace Quadrel::Core
