#pragma once

#include "Core/Remote/GameServer.h"
#include "Core/Remote/Web/ResponseErrorHolder.h"
#include "Core/Remote/Web/WebResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

class ExtendedLoginData;

struct VersionDetail
{
    std::int32_t AppVersion = 0;
    bool ForcedUpdate = false;
    std::string StoreUrl;

    void MapJson(Platform::JsonFields& json);
};

/// The client as the server sees it.
struct ClientInfo
{
    std::string IpAddress;

    void MapJson(Platform::JsonFields& json);
};

struct PreLoginResult;

struct PreLoginResponse
{
    bool FacebookStatus = false;
    /// Present when the server announces a build.
    std::optional<VersionDetail> VersionUpdate;
    ClientInfo Client;

    /// Without an announced build: the client's own build number and no update.
    PreLoginResult ToResult(int buildNumber) const;

    void MapJson(Platform::JsonFields& json);
};

struct UserInfo
{
    std::int64_t Uid = 0;

    void MapJson(Platform::JsonFields& json);
};

/// The user's account at the maker's services.
struct CorvaneInfo
{
    std::int64_t AppId = 0;
    std::int64_t Vyid = 0;
    std::string GdprSupportUrl;
    std::string GdprPortalUrl;
    std::string GdprPinUrl;
    std::string VToken;

    void MapJson(Platform::JsonFields& json);
};

struct GdprInfo
{
    bool CanAuth = false;
    bool IsEnabled = false;
    std::int32_t Status = 0;
    std::string PopupUrl;

    void MapJson(Platform::JsonFields& json);
};

/// The account's e-mail link; shared with the e-mail linking service, which updates it.
struct LinkedEmail
{
    bool IsEnabled = false;
    bool ShowPopup = false;
    std::int64_t LinkEmailReward = 0;
    std::string Email;
    bool IsVerified = false;

    void MapJson(Platform::JsonFields& json);
};

struct ForYouPopupInfo
{
    bool IsClaimed = false;
    std::int32_t MinLevel = 0;
    std::int64_t Amount = 0;

    void MapJson(Platform::JsonFields& json);
};

struct AttributeData
{
    std::string Key;
    std::string Value;

    std::pair<std::string, std::string> GetAsPair() const { return {Key, Value}; }
    void MapJson(Platform::JsonFields& json);
};

struct DravexConfig
{
    std::vector<std::string> Experiments;
    std::vector<AttributeData> Attributes;

    void MapJson(Platform::JsonFields& json);
};

/// The web login's answer: the web token, the game servers and the account's state.
class WebLoginResponse final : public WebResponse
{
public:
    struct ErrorCodeConstants
    {
        static constexpr int RestrictedDeviceError = 12;
        static constexpr int FacebookLimitError = 13;
    };

    bool Status = false;
    std::vector<GameServer> Servers;
    /// The game-server secret.
    std::string Hash;
    std::string WebToken;
    UserInfo User;
    bool IsNewUser = false;
    CorvaneInfo Corvane;
    GdprInfo Gdpr;
    std::string Error;
    std::int32_t Code = 0;
    std::string Message;
    bool RateUsActive = true;
    std::string ExternalInviteUrl;
    bool ShowDataRequestUrl = false;
    std::string Reason;
    bool InviteByRef = false;
    std::int64_t ExternalInviteRewardChip = 0;
    std::shared_ptr<LinkedEmail> EmailLink;
    std::optional<ForYouPopupInfo> ForYouPopup;
    std::optional<DravexConfig> Dravex;

    bool Success() const override { return Status; }
    std::optional<std::string> ErrorMessage() const override { return Error + ", " + Message; }
    int ErrorCode() const override { return Code; }

    ExtendedLoginData ToLoginData() const;
    std::optional<std::vector<std::string>> GetDravexExperiments() const;
    std::optional<std::vector<std::pair<std::string, std::string>>> GetDravexAttributes() const;

    void MapJson(Platform::JsonFields& json);
};

enum class FPTResponseErrorType {
    UNKNOWN = 0,
    INVALID_PREVIOUS_TOKEN = 3,
    NOT_EXISTS_TOKEN_CREDENTIALS = 4,
    INVALID_SECRET = 5,
    INVALID_FACEBOOK_ACCESS_TOKEN = 6,
    TOO_MANY_REQUESTS = 7,
    INVALID_FACEBOOK_AUTH_TOKEN = 8,
    INVALID_EMAIL_TOKEN = 9,
};
QUADREL_ENUM(FPTResponseErrorType, UNKNOWN, INVALID_PREVIOUS_TOKEN, NOT_EXISTS_TOKEN_CREDENTIALS, INVALID_SECRET,
             INVALID_FACEBOOK_ACCESS_TOKEN, TOO_MANY_REQUESTS, INVALID_FACEBOOK_AUTH_TOKEN, INVALID_EMAIL_TOKEN)

/// The answer of the token-set calls: a new or renewed token set, or an error.
class FPTResponse final : public ResponseErrorHolder
{
public:
    std::int64_t Uid = 0;
    std::string Secret;
    std::string Token;

    /// `UNKNOWN` for a code that names no kind.
    FPTResponseErrorType ErrorType() const;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
