#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication {

using Core::Variant;
using Core::VariantMap;

AccountDetails AccountDetails::From(const AccountCreated& created, const std::optional<AccountDetails>& existing)
{
    AccountDetails account;
    if (created.Credentials)
        account.Install = created.Credentials;
    else if (existing && existing->Install)
        account.Install = existing->Install;
    else
        account.Install = InstallCredentials{0, ""};
    account.Game = created.Game;
    account.Token = created.Token;
    account.User = created.User;
    account.Sso = created.Sso;
    account.Metadata = existing && existing->Metadata ? existing->Metadata : VariantMap{};
    return account;
}

AccountDetails AccountDetails::FromUpdated(const AccountUpdated& updated, const AccountDetails& existing)
{
    AccountDetails account;
    account.Install = existing.Install;
    account.Metadata = existing.Metadata;
    account.Game = updated.Game;
    account.Token = updated.Token;
    account.User = updated.User;
    account.Sso = updated.Sso;
    return account;
}

AccountDetails AccountDetails::From(const AccountImpersonated& impersonated)
{
    AccountDetails account;
    account.Install = InstallCredentials{0, ""};
    account.Game = impersonated.Game;
    account.Token = impersonated.Token;
    return account;
}

bool AccountDetails::IsAnonymous() const
{
    return (!Game || Game->Logins.empty()) && !User;
}

bool AccountDetails::HasUserAccountAuthContext() const
{
    if (!Token)
        return false;
    for (const AuthenticationMethod method : Token->AuthenticationContexts)
        if (AuthenticationFlowUtils::IsUserAccountLevel(method))
            return true;
    return false;
}

void AccountDetails::UpdateAccountInfo(const AccountInfo& info)
{
    Game = info.Game;
    User = info.User;
}

VariantMap AccountDetails::ToJson() const
{
    VariantMap object;
    if (Install)
        object.Set("install_credentials", Install->ToJson());
    if (Game)
        object.Set("game_account", Game->ToJson());
    if (Token)
        object.Set("vyis_token", Token->ToJson());
    if (User)
        object.Set("user_account", User->ToJson());
    if (Sso)
        object.Set("sso_token", Sso->ToJson());
    if (Metadata)
        object.Set("metadata", *Metadata);
    return object;
}

std::optional<AccountDetails> AccountDetails::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    AccountDetails account;
    for (const auto& [key, member] : *object) {
        if (key == "install_credentials")
            account.Install = InstallCredentials::Parse(member);
        else if (key == "game_account")
            account.Game = GameAccount::Parse(member);
        else if (key == "vyis_token")
            account.Token = VyisToken::Parse(member);
        else if (key == "user_account")
            account.User = UserAccount::Parse(member);
        else if (key == "sso_token")
            account.Sso = SsoToken::Parse(member);
        else if (key == "metadata")
            account.Metadata = member.AsDictionary() ? *member.AsDictionary() : VariantMap{};
    }
    return account;
}

std::string AccountDetails::ToString() const
{
    return Core::Json::Serialize(ToJson());
}

VariantMap SsoTokenInfo::ToJson() const
{
    VariantMap object;
    if (User)
        object.Set("user_account", User->ToJson());
    if (Sso)
        object.Set("sso_token", Sso->ToJson());
    return object;
}

std::optional<SsoTokenInfo> SsoTokenInfo::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    SsoTokenInfo info;
    for (const auto& [key, member] : *object) {
        if (key == "user_account")
            info.User = UserAccount::Parse(member);
        else if (key == "sso_token")
            info.Sso = SsoToken::Parse(member);
    }
    return info;
}

std::optional<SsoTokenInfo> SsoTokenInfo::Parse(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return Parse(Core::Json::Deserialize(text));
}

std::string SsoTokenInfo::ToString() const
{
    return Core::Json::Serialize(ToJson());
}

std::string AttachConflict::ToString() const
{
    return Runtime::Format("AttachConflict: {0}, PlayerId: {1}", DescribeLogin(Login),
                           PlayerId ? PlayerId->ToString() : std::string());
}

std::string LoginErrorInfo::ToString() const
{
    return Runtime::Format("LoginError: {0}, LoginCredentials: {1}", EnumName(Error),
                           Login ? DescribeLogin(*Login) : std::string());
}

ConfirmCreateResult::ConfirmCreateResult(bool confirmed, std::optional<bool> optIn) :
    Confirmed(confirmed), OptIn(optIn), Choice(!optIn   ? OptInChoice::NoChoice
                                               : *optIn ? OptInChoice::Yes
                                                        : OptInChoice::No)
{}

ConfirmCreateResult::ConfirmCreateResult(bool confirmed, OptInChoice choice) :
    Confirmed(confirmed), OptIn(AuthenticationFlowUtils::ToNullableBool(choice)), Choice(choice)
{}

} // namespace Corvane::Authentication
