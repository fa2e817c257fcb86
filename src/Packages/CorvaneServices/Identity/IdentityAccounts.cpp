#include "Packages/CorvaneServices/Identity/IdentityAccounts.h"

#include "Packages/CorvaneServices/Identity/IdentityJson.h"

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;

namespace {

/// Calls `read(key, value)` for every member of an object that is not a JSON null; nothing for a value that is no
/// object.
template <class T, class Read> std::optional<T> ReadRecord(const Variant& value, Read read)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    T record;
    for (const auto& [key, member] : *object)
        if (!member.IsNull())
            read(record, key, member);
    return record;
}

void ReadBool(const Variant& value, bool& field)
{
    if (const bool* flag = value.AsBool())
        field = *flag;
}

void ReadText(const Variant& value, std::optional<std::string>& field)
{
    if (const std::string* text = value.AsString())
        field = *text;
}

/// Identifiers travel as decimal text; one that does not parse is left unset.
void ReadVyid(const Variant& value, std::optional<Vyid>& field)
{
    if (const auto id = IdentityJson::ReadIdentifier(value))
        field = Vyid(*id);
}

void WriteText(VariantMap& object, const std::string& key, const std::optional<std::string>& text)
{
    if (text)
        object.Set(key, *text);
}

} // namespace

std::optional<EmailState> EmailState::Parse(const Variant& value)
{
    return ReadRecord<EmailState>(value, [](EmailState& state, const std::string& key, const Variant& member) {
        if (key == "id")
            ReadText(member, state.Id);
        else if (key == "verified")
            ReadBool(member, state.Verified);
        else if (key == "marketing_opt_in")
            ReadBool(member, state.MarketingOptIn);
        else if (key == "attributed")
            ReadBool(member, state.Attributed);
    });
}

std::optional<EmailState> EmailState::Parse(const std::string& text)
{
    return IdentityJson::ParseText<EmailState>(text);
}

VariantMap EmailState::ToJson() const
{
    // "attributed" is written too: a stored account read back keeps the flag.
    VariantMap object;
    WriteText(object, "id", Id);
    object.Set("verified", Verified);
    object.Set("marketing_opt_in", MarketingOptIn);
    object.Set("attributed", Attributed);
    return object;
}

std::optional<FacebookState> FacebookState::Parse(const Variant& value)
{
    return ReadRecord<FacebookState>(value, [](FacebookState& state, const std::string& key, const Variant& member) {
        if (key == "verified")
            ReadBool(member, state.Verified);
        else if (key == "name")
            ReadText(member, state.Name);
    });
}

std::optional<FacebookState> FacebookState::Parse(const std::string& text)
{
    return IdentityJson::ParseText<FacebookState>(text);
}

VariantMap FacebookState::ToJson() const
{
    VariantMap object{{"verified", Verified}};
    WriteText(object, "name", Name);
    return object;
}

std::optional<SiwaState> SiwaState::Parse(const Variant& value)
{
    return ReadRecord<SiwaState>(value, [](SiwaState& state, const std::string& key, const Variant& member) {
        if (key == "verified")
            ReadBool(member, state.Verified);
        else if (key == "vyid")
            ReadVyid(member, state.Id);
        else if (key == "name")
            ReadText(member, state.Name);
        else if (key == "access_token")
            ReadText(member, state.AccessToken);
        else if (key == "refresh_token")
            ReadText(member, state.RefreshToken);
    });
}

std::optional<SiwaState> SiwaState::Parse(const std::string& text)
{
    return IdentityJson::ParseText<SiwaState>(text);
}

VariantMap SiwaState::ToJson() const
{
    VariantMap object{{"vyid", Id ? Variant(Id->ToString()) : Variant(nullptr)}, {"verified", Verified}};
    WriteText(object, "name", Name);
    WriteText(object, "access_token", AccessToken);
    WriteText(object, "refresh_token", RefreshToken);
    return object;
}

std::optional<EmailPassword> EmailPassword::Parse(const Variant& value)
{
    return ReadRecord<EmailPassword>(value, [](EmailPassword& state, const std::string& key, const Variant& member) {
        if (key == "verified")
            ReadBool(member, state.Verified);
        else if (key == "connected")
            ReadBool(member, state.Connected);
        else if (key == "matched_password")
            if (const std::string* text = member.AsString())
                state.MatchedPassword = ParseEnum<PasswordType>(*text);
    });
}

std::optional<EmailPassword> EmailPassword::Parse(const std::string& text)
{
    return IdentityJson::ParseText<EmailPassword>(text);
}

VariantMap EmailPassword::ToJson() const
{
    VariantMap object{{"verified", Verified}, {"connected", Connected}};
    if (MatchedPassword)
        object.Set("matched_password", EnumName(*MatchedPassword));
    return object;
}

std::optional<GoogleState> GoogleState::Parse(const Variant& value)
{
    return ReadRecord<GoogleState>(value, [](GoogleState& state, const std::string& key, const Variant& member) {
        if (key == "verified")
            ReadBool(member, state.Verified);
        else if (key == "vyid")
            ReadVyid(member, state.Id);
        else if (key == "name")
            ReadText(member, state.Name);
    });
}

std::optional<GoogleState> GoogleState::Parse(const std::string& text)
{
    return IdentityJson::ParseText<GoogleState>(text);
}

VariantMap GoogleState::ToJson() const
{
    VariantMap object{{"vyid", Id ? Variant(Id->ToString()) : Variant(nullptr)}, {"verified", Verified}};
    WriteText(object, "name", Name);
    return object;
}

std::optional<UserAccount> UserAccount::Parse(const Variant& value)
{
    return ReadRecord<UserAccount>(value, [](UserAccount& account, const std::string& key, const Variant& member) {
        if (key == "id")
            ReadVyid(member, account.Id);
        else if (key == "name")
            ReadText(member, account.Name);
        else if (key == "email")
            account.Email = EmailState::Parse(member);
        else if (key == "facebook")
            account.Facebook = FacebookState::Parse(member);
        else if (key == "siwa")
            account.Siwa = SiwaState::Parse(member);
        else if (key == "password")
            account.Password = EmailPassword::Parse(member);
        else if (key == "google")
            account.Google = GoogleState::Parse(member);
        else if (key == "created")
            ReadBool(member, account.Created);
    });
}

std::optional<UserAccount> UserAccount::Parse(const std::string& text)
{
    return IdentityJson::ParseText<UserAccount>(text);
}

VariantMap UserAccount::ToJson() const
{
    VariantMap object{{"id", Id ? Variant(Id->ToString()) : Variant(nullptr)},
                      {"created", Created},
                      {"name", Name ? Variant(*Name) : Variant(nullptr)}};
    if (Email)
        object.Set("email", Email->ToJson());
    if (Facebook)
        object.Set("facebook", Facebook->ToJson());
    if (Siwa)
        object.Set("siwa", Siwa->ToJson());
    if (Password)
        object.Set("password", Password->ToJson());
    if (Google)
        object.Set("google", Google->ToJson());
    return object;
}

std::string UserAccount::ToString() const
{
    return Core::Json::Serialize(ToJson());
}

} // namespace Corvane::Services
