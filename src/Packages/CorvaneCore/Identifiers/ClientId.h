#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>

namespace Corvane::Core {

/// The number by which the maker's services know the kind of client application, paired with a readable name.
/// Values compare by number alone.
class ClientId
{
public:
    /// Without a name the value is named "Unknown (number)".
    ClientId(int value, std::optional<std::string> name);

    static const ClientId Unknown;
    static const ClientId Web;
    static const ClientId iPhone;
    static const ClientId AndroidPhone;
    static const ClientId AndroidTablet;
    static const ClientId Kindle;
    static const ClientId iPad;
    static const ClientId PC;
    static const ClientId MAC;
    static const ClientId ArmMAC;
    static const ClientId DotNetCore;
    static const ClientId WebGLFacebook;
    static const ClientId CorvaneConnectAndroidTablet;
    static const ClientId CorvaneConnectAndroidPhone;

    int Value() const { return _value; }
    operator int() const { return _value; }
    const std::string& ToString() const { return _name; }

    bool operator==(const ClientId& other) const { return _value == other._value; }
    std::strong_ordering operator<=>(const ClientId& other) const { return _value <=> other._value; }

private:
    int _value;
    std::string _name;
};

} // namespace Corvane::Core

template <> struct std::hash<Corvane::Core::ClientId>
{
    std::size_t operator()(const Corvane::Core::ClientId& id) const noexcept { return std::hash<int>{}(id.Value()); }
};
