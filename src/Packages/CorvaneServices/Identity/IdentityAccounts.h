#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Runtime/Enum.h"

#include <optional>
#include <string>

namespace Corvane::Services {

/// The kind of a matched password; its wire form is the member name.
enum class PasswordType { RUK_AUTOGEN = 0, RUK_DEVICE = 1, RUK_CUSTOM = 2, TOVASK_TEMP = 3, TOVASK_USER = 4 };
QUADREL_ENUM(PasswordType, RUK_AUTOGEN, RUK_DEVICE, RUK_CUSTOM, TOVASK_TEMP, TOVASK_USER)

// The login states of a maker account, one per kind of login. Each reads itself from the identity service's JSON
// (nothing for a value that is no object; a JSON null or an unreadable identifier leaves a field unset; unknown keys
// are skipped) and writes itself back in the same form.

/// The account's e-mail address and what the player did with it.
struct EmailState
{
    std::optional<std::string> Id;
    bool Verified = false;
    bool MarketingOptIn = false;
    bool Attributed = false;

    static std::optional<EmailState> Parse(const Core::Variant& value);
    static std::optional<EmailState> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const EmailState&) const = default;
};

struct FacebookState
{
    bool Verified = false;
    std::optional<std::string> Name;

    static std::optional<FacebookState> Parse(const Core::Variant& value);
    static std::optional<FacebookState> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const FacebookState&) const = default;
};

struct SiwaState
{
    bool Verified = false;
    std::optional<Vyid> Id;
    std::optional<std::string> Name;
    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;

    static std::optional<SiwaState> Parse(const Core::Variant& value);
    static std::optional<SiwaState> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const SiwaState&) const = default;
};

struct EmailPassword
{
    bool Verified = false;
    bool Connected = false;
    std::optional<PasswordType> MatchedPassword;

    static std::optional<EmailPassword> Parse(const Core::Variant& value);
    static std::optional<EmailPassword> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const EmailPassword&) const = default;
};

struct GoogleState
{
    bool Verified = false;
    std::optional<Vyid> Id;
    std::optional<std::string> Name;

    static std::optional<GoogleState> Parse(const Core::Variant& value);
    static std::optional<GoogleState> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const GoogleState&) const = default;
};

/// The maker account above the game accounts, with the state of each login attached to it.
struct UserAccount
{
    std::optional<Vyid> Id;
    std::optional<std::string> Name;
    std::optional<EmailState> Email;
    std::optional<FacebookState> Facebook;
    std::optional<SiwaState> Siwa;
    std::optional<EmailPassword> Password;
    std::optional<GoogleState> Google;
    bool Created = false;

    static std::optional<UserAccount> Parse(const Core::Variant& value);
    static std::optional<UserAccount> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    std::string ToString() const;
    bool operator==(const UserAccount&) const = default;
};

} // namespace Corvane::Services
