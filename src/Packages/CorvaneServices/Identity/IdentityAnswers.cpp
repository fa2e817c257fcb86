#include "Packages/CorvaneServices/Identity/IdentityAnswers.h"

namespace Corvane::Services {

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

} // namespace Corvane::Services
