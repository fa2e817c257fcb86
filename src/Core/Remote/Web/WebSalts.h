#pragma once

#include <string>
#include <string_view>

namespace Platform {
class Settings;
}

namespace Quadrel::Core {

/// The texts that the client and the server both append before hashing a request, so that neither the salt nor the
/// digest's input travels. They are packaged settings, the same on both sides, and never sent.
struct WebSalts
{
    static constexpr std::string_view LoginSetting = "LoginHashSalt";
    static constexpr std::string_view PaymentInfoSetting = "PaymentInfoSalt";
    static constexpr std::string_view GiftLinkSetting = "GiftLinkSalt";
    static constexpr std::string_view PartnerSetting = "FizzoHash";
    static constexpr std::string_view FeedbackSetting = "FeedbackSalt";
    static constexpr std::string_view ReportSetting = "ReportSalt";

    std::string Login;
    std::string PaymentInfo;
    std::string GiftLink;
    std::string Partner;
    std::string Feedback;
    std::string Report;

    /// Throws `SettingsException` for a missing salt.
    static WebSalts FromSettings(const Platform::Settings& settings);
};

} // namespace Quadrel::Core
