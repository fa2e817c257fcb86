/*
 * Reads the replies of the pre-login check, the web login and the token-set calls, and converts
 * the first two for use elsewhere in the client. Each MapJson ties keys to members, and nested
 * records bring their own tables. The conversions copy from the members without changing them, so
 * they give meaningful results only after the body has been read.
 */
#include "Core/Remote/Web/Login/LoginResponses.h"

#include "Core/Model/PreLoginResult.h"
#include "Core/Service/Login/ExtendedLoginData.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void VersionDetail::MapJson(Platform::JsonFields& json)
{
    json("app_version", AppVersion);
    json("force_update", ForcedUpdate);
    json("store_url", StoreUrl);
}

void ClientInfo::MapJson(Platform::JsonFields& json)
{
    json("ip", IpAddress);
}

void PreLoginResponse::MapJson(Platform::JsonFields& json)
{
    json("facebook_status", FacebookStatus);
    json("version_update", VersionUpdate);
    json("client_info", Client);
}

// The build numbers are not compared: the presence of VersionUpdate alone decides that there is an
// update. With build 118 and an announced 120 that is not forced, the result has Version 120 and
// only HasOptionalUpdate set.
PreLoginResult PreLoginResponse::ToResult(int buildNumber) const
{
    // Designated initializers must follow the order in which PreLoginResult declares its members,
    // or this does not compile.
    PreLoginResult result{.FacebookStatus = FacebookStatus, .Version = buildNumber, .IpAddress = Client.IpAddress};
    if (VersionUpdate) {
        result.Version = VersionUpdate->AppVersion;
        result.HasForcedUpdate = VersionUpdate->ForcedUpdate;
        result.HasOptionalUpdate = !VersionUpdate->ForcedUpdate;
        result.StoreUrl = VersionUpdate->StoreUrl;
    }
    return result;
}

void UserInfo::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
}

void CorvaneInfo::MapJson(Platform::JsonFields& json)
{
    json("app_id", AppId);
    json("vyid", Vyid);
    json("cs_site_url", GdprSupportUrl);
    json("privacy_site_url", GdprPortalUrl);
    json("pin_generate_url", GdprPinUrl);
    json("vtoken", VToken);
}

void GdprInfo::MapJson(Platform::JsonFields& json)
{
    json("can_auth", CanAuth);
    json("enabled", IsEnabled);
    json("current_status", Status);
    json("popup_url", PopupUrl);
}

void LinkedEmail::MapJson(Platform::JsonFields& json)
{
    json("is_enabled", IsEnabled);
    json("show_pop_up", ShowPopup);
    json("link_email_reward", LinkEmailReward);
    json("email", Email);
    json("is_verified", IsVerified);
}

void ForYouPopupInfo::MapJson(Platform::JsonFields& json)
{
    json("is_claimed", IsClaimed);
    json("min_level", MinLevel);
    json("amount", Amount);
}

void AttributeData::MapJson(Platform::JsonFields& json)
{
    json("key", Key);
    json("val", Value);
}

void DravexConfig::MapJson(Platform::JsonFields& json)
{
    json("experiments", Experiments);
    json("attributes", Attributes);
}

void WebLoginResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("servers", Servers);
    json("hash", Hash);
    json("web_token", WebToken);
    json("user", User);
    json("is_new_user", IsNewUser);
    json("corvane", Corvane);
    json("gdpr", Gdpr);
    json("error", Error);
    json("code", Code);
    json("message", Message);
    // Starts as true, unlike the other flags, so a default reply leaves it on.
    json("rateUsActive", RateUsActive);
    json("external_invite_url", ExternalInviteUrl);
    json("show_data_request_url", ShowDataRequestUrl);
    json("reason", Reason);
    json("invite_by_ref", InviteByRef);
    json("external_invite_reward_chip", ExternalInviteRewardChip);
    // The pointer is null by default, so code that reads it must allow for a login without e-mail
    // data.
    json("linked_email", EmailLink);
    json("for_you_popup", ForYouPopup);
    json("dravex", Dravex);
}

// Status is not tested, so the error fields are carried over for a refused login too. Message is
// left out and remains available through ErrorMessage().
ExtendedLoginData WebLoginResponse::ToLoginData() const
{
    ExtendedLoginData data;
    data.IsNewUser = IsNewUser;
    data.HashCode = Hash;
    data.WebToken = WebToken;
    data.UserInfo = User;
    data.InviteUrl = ExternalInviteUrl;
    data.ShouldUseAppsFlyerInvite = InviteByRef;
    data.InviteRewardChip = ExternalInviteRewardChip;
    data.ShowDataRequestURL = ShowDataRequestUrl;
    data.CorvaneInfo = Corvane;
    data.GdprInfo = Gdpr;
    data.LinkedEmail = EmailLink;
    data.ErrorCode = Code;
    data.Error = Error;
    data.ErrorReason = Reason;
    return data;
}

std::optional<std::vector<std::string>> WebLoginResponse::GetDravexExperiments() const
{
    // An absent configuration gives no value, while one without experiments gives an empty list.
    if (!Dravex)
        return std::nullopt;
    return Dravex->Experiments;
}

// The result has the type that IWebService::SetExperimentsInfo takes. Order and duplicate keys are
// kept as received.
std::optional<std::vector<std::pair<std::string, std::string>>> WebLoginResponse::GetDravexAttributes() const
{
    if (!Dravex)
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& attribute : Dravex->Attributes)
        pairs.push_back(attribute.GetAsPair());
    return pairs;
}

FPTResponseErrorType FPTResponse::ErrorType() const
{
    const int code = ErrorCode();
    // Comparing numbers, instead of casting the code, keeps unlisted values out of the enum: 7
    // gives TOO_MANY_REQUESTS and 42 ends as UNKNOWN. A successful reply has code 0 and also gives
    // UNKNOWN, so check Success() first.
    for (const auto value : Runtime::EnumValues<FPTResponseErrorType>()) {
        if (static_cast<int>(value) == code)
            return value;
    }
    return FPTResponseErrorType::UNKNOWN;
}

void FPTResponse::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("secret", Secret);
    json("token", Token);
    // Without this call Error would stay empty and Success() would report true for a failed reply.
    MapError(json);
}

} // namespace Quadrel::Core
