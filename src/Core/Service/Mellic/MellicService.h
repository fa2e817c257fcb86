#pragma once

#include "Core/Service/Mellic/IMellicService.h"

#include <functional>
#include <memory>

namespace Corvane::Core {
class WebClientBase;
}

namespace Quadrel::Core {

class CorvaneModel;

/// Speaks to the maker's one-time-code service over the maker's HTTP client. Codes, tokens and the maker token
/// never reach the log.
class MellicService final : public IMellicService
{
public:
    static constexpr std::int32_t FailureCode = -999;
    static constexpr std::int32_t UnreadableCode = 999;
    static constexpr std::int32_t SuccessCode = -1;

    struct Options
    {
        /// The maker's service API, without a trailing slash.
        std::string BaseUrl;
        /// The app id that a sign-in names, before the maker account is known.
        std::function<std::string()> LoginAppId;
        /// The player's language code.
        std::function<std::string()> Locale;
    };

    MellicService(std::shared_ptr<Corvane::Core::WebClientBase> httpClient, std::shared_ptr<CorvaneModel> corvane,
                  Options options);

    Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string email, RequestPurpose purpose) override;
    Task<std::pair<bool, std::string>> GetToken(std::string code, std::string email, RequestPurpose purpose) override;

private:
    struct Call;

    Call Build(std::string_view action, RequestPurpose purpose, std::string body) const;

    std::shared_ptr<Corvane::Core::WebClientBase> _httpClient;
    std::shared_ptr<CorvaneModel> _corvane;
    Options _options;
};

} // namespace Quadrel::Core
