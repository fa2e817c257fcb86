#include "Packages/CorvaneServices/Identity/IdentityAnswers.h"

#include "Packages/CorvaneServices/Identity/IdentityJson.h"

namespace Corvane::Services {

namespace {

/// Each member that is text, by key; others are skipped.
template <class T> std::optional<T> ReadTexts(const Core::Variant& value, auto assign)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    T record;
    for (const auto& [key, member] : *object)
        if (const std::string* text = member.AsString())
            assign(record, key, *text);
    return record;
}

void WriteText(Core::VariantMap& object, const char* key, const std::optional<std::string>& text)
{
    if (text)
        object.Set(key, *text);
}

std::optional<SecurityChallengeInfo::Option> ReadOption(const Core::Variant& value)
{
    return ReadTexts<SecurityChallengeInfo::Option>(
        value, [](SecurityChallengeInfo::Option& option, const std::string& key, const std::string& text) {
            if (key == "id")
                option.Id = text;
            else if (key == "label")
                option.Label = text;
        });
}

void WriteOption(Core::VariantMap& object, const char* key, const std::optional<SecurityChallengeInfo::Option>& option)
{
    if (!option)
        return;
    Core::VariantMap written;
    WriteText(written, "id", option->Id);
    WriteText(written, "label", option->Label);
    object.Set(key, std::move(written));
}

Core::Variant TextOrNull(const std::optional<std::string>& text)
{
    return text ? Core::Variant(*text) : Core::Variant(nullptr);
}

} // namespace

std::string VerificationMethodToString(VerificationMethod method)
{
    return method == VerificationMethod::Link ? "link" : "code";
}

VerificationMethod StringToVerificationMethod(std::string_view text)
{
    return text == "link" ? VerificationMethod::Link : VerificationMethod::Code;
}

std::optional<AccountCreated> AccountCreated::Parse(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    AccountCreated answer;
    for (const auto& [key, member] : *object) {
        if (key == "install_credentials")
            answer.Credentials = InstallCredentials::Parse(member);
        else if (key == "game_account")
            answer.Game = GameAccount::Parse(member);
        else if (key == "vyis_token")
            answer.Token = VyisToken::Parse(member);
        else if (key == "user_account")
            answer.User = UserAccount::Parse(member);
        else if (key == "sso_token")
            answer.Sso = SsoToken::Parse(member);
        else if (key == "verification_method" && member.AsString())
            answer.Verification = StringToVerificationMethod(*member.AsString());
    }
    return answer;
}

Core::VariantMap AccountCreated::ToJson() const
{
    Core::VariantMap object;
    if (Credentials)
        object.Set("install_credentials", Credentials->ToJson());
    if (Game)
        object.Set("game_account", Game->ToJson());
    if (Token)
        object.Set("vyis_token", Token->ToJson());
    if (User)
        object.Set("user_account", User->ToJson());
    if (Sso)
        object.Set("sso_token", Sso->ToJson());
    return object;
}

std::optional<Brelin5Account> Brelin5Account::Parse(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    Brelin5Account account;
    for (const auto& [key, member] : *object) {
        const std::string* text = member.AsString();
        if (key == "vyid" && member.AsInteger())
            account.Id = Vyid(*member.AsInteger());
        else if (key == "token" && text)
            account.Token = *text;
        else if (key == "userId" && text)
            account.UserId = *text;
        else if (key == "password" && text)
            account.Password = *text;
    }
    return account;
}

Core::VariantMap Brelin5Account::ToJson() const
{
    return {{"token", TextOrNull(Token)},
            {"userId", TextOrNull(UserId)},
            {"vyid", Id ? Core::Variant(Id->Value()) : Core::Variant(nullptr)},
            {"password", TextOrNull(Password)}};
}

std::optional<WebAuthDetails> WebAuthDetails::Parse(const Core::Variant& value)
{
    return ReadTexts<WebAuthDetails>(value,
                                     [](WebAuthDetails& details, const std::string& key, const std::string& text) {
                                         if (key == "url")
                                             details.Url = text;
                                         else if (key == "session_id")
                                             details.SessionId = text;
                                         else if (key == "auth_code")
                                             details.AuthCode = text;
                                     });
}

Core::VariantMap WebAuthDetails::ToJson() const
{
    Core::VariantMap object;
    WriteText(object, "url", Url);
    WriteText(object, "session_id", SessionId);
    WriteText(object, "auth_code", AuthCode);
    return object;
}

std::optional<LinkingCodeDetails> LinkingCodeDetails::Parse(const Core::Variant& value)
{
    return ReadTexts<LinkingCodeDetails>(
        value, [](LinkingCodeDetails& details, const std::string& key, const std::string& text) {
            if (key == "linking_code")
                details.Code = text;
            else if (key == "session_id")
                details.SessionId = text;
        });
}

std::optional<InitEmailAuthResult> InitEmailAuthResult::Parse(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    InitEmailAuthResult result;
    for (const auto& [key, member] : *object) {
        if (key == "verification_required" && member.AsBool())
            result.RequireVerification = *member.AsBool();
        else if (key == "method" && member.AsString())
            result.Verification = StringToVerificationMethod(*member.AsString());
    }
    return result;
}

Core::VariantMap InitEmailAuthResult::ToJson() const
{
    return {{"verification_required", RequireVerification}, {"method", VerificationMethodToString(Verification)}};
}

std::optional<VerifyEmailAuthResult> VerifyEmailAuthResult::Parse(const Core::Variant& value)
{
    return ReadTexts<VerifyEmailAuthResult>(
        value, [](VerifyEmailAuthResult& result, const std::string& key, const std::string& text) {
            if (key == "email_token")
                result.Token = text;
        });
}

Core::VariantMap VerifyEmailAuthResult::ToJson() const
{
    return {{"email_token", TextOrNull(Token)}};
}

std::optional<SecurityChallengeInfo> SecurityChallengeInfo::Parse(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    SecurityChallengeInfo info;
    for (const auto& [key, member] : *object) {
        if (key == "facebook")
            info.FaceboookId = ReadOption(member);
        else if (key == "email_authcode")
            info.EmailAuthId = ReadOption(member);
        else if (key == "email_password")
            info.EmailPasswordId = ReadOption(member);
        else if (key == "captcha")
            info.Captcha = ReadOption(member);
    }
    return info;
}

std::optional<SecurityChallengeInfo> SecurityChallengeInfo::ParseUnwrapping(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    const Core::Variant* options = object ? object->Find("security_challenge_options") : nullptr;
    return options ? Parse(*options) : std::nullopt;
}

Core::VariantMap SecurityChallengeInfo::ToJson() const
{
    Core::VariantMap object;
    WriteOption(object, "facebook", FaceboookId);
    WriteOption(object, "email_authcode", EmailAuthId);
    WriteOption(object, "email_password", EmailPasswordId);
    WriteOption(object, "captcha", Captcha);
    return object;
}

std::optional<AttachConflictDetails> AttachConflictDetails::Parse(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    AttachConflictDetails details;
    if (const Core::Variant* id = object->Find("game_account_id"))
        if (const auto number = IdentityJson::ReadIdentifier(*id))
            details.RemotePlayerId = Pid(*number);
    return details;
}

} // namespace Corvane::Services
