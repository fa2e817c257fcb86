#pragma once

#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

/// A positive 64-bit id of one kind; 0 means "none". Ids of different kinds never compare equal.
template <class Tag> class NumericId
{
public:
    NumericId() = default;
    explicit NumericId(std::int64_t value);
    explicit NumericId(std::string_view text);

    std::int64_t Value() const { return _value; }
    bool IsDefault() const { return _value == 0; }
    std::string ToString() const { return std::to_string(_value); }

    bool operator==(const NumericId&) const = default;
    std::strong_ordering operator<=>(const NumericId&) const = default;

private:
    std::int64_t _value = 0;
};

struct VyidTag
{
    static constexpr std::string_view Name = "vyid";
};
struct PidTag
{
    static constexpr std::string_view Name = "pid";
};
extern template class NumericId<VyidTag>;
extern template class NumericId<PidTag>;

/// The maker-wide id of a user.
using Vyid = NumericId<VyidTag>;

/// The id of a player inside one app.
class Pid : public NumericId<PidTag>
{
public:
    using NumericId::NumericId;
    Pid(const NumericId& id) : NumericId(id) {}

    Vyid ToVyid() const { return Vyid(Value()); }
    static Pid FromVyid(const Vyid& vyid) { return Pid(vyid.Value()); }
};

/// A user's id on a social network; absent means "not set".
class Snuid
{
public:
    Snuid() = default;
    explicit Snuid(std::optional<std::string> text);

    const std::optional<std::string>& Value() const { return _value; }
    bool IsSet() const { return _value.has_value(); }
    std::string ToString() const { return _value ? *_value : "not set"; }

    bool operator==(const Snuid&) const = default;
    std::strong_ordering operator<=>(const Snuid& other) const;

private:
    std::optional<std::string> _value;
};

struct PidInfo
{
    Core::Snid Snid = Core::Snid::Anonymous;
    Pid PlayerId;
    std::string ToString() const;
};

struct VyidInfo
{
    Core::Snid Snid = Core::Snid::Anonymous;
    Services::Vyid Vyid;
    std::string ToString() const;
};

enum class AccountType { SingleType = 0, MultiType = 1 };

/// The wire names "SINGLE" and "MULTI"; anything else throws `ArgumentException`.
struct AccountTypeConverter
{
    static std::string ToString(AccountType type);
    static AccountType FromString(std::string_view text);
};

} // namespace Corvane::Services

template <class Tag> struct std::hash<Corvane::Services::NumericId<Tag>>
{
    std::size_t operator()(const Corvane::Services::NumericId<Tag>& id) const noexcept
    {
        return std::hash<std::int64_t>{}(id.Value());
    }
};

template <> struct std::hash<Corvane::Services::Pid>
{
    std::size_t operator()(const Corvane::Services::Pid& id) const noexcept
    {
        return std::hash<std::int64_t>{}(id.Value());
    }
};

template <> struct std::hash<Corvane::Services::Snuid>
{
    std::size_t operator()(const Corvane::Services::Snuid& id) const noexcept
    {
        return id.Value() ? std::hash<std::string>{}(*id.Value()) : 0;
    }
};
