#pragma once

#include <compare>
#include <cstddef>
#include <string>

namespace Corvane::Core {

/// The number by which the maker's services know the account source behind an account (a social network, e-mail,
/// a guest), paired with a readable name. Values compare by number alone; the first name seen for a number is the
/// one every later value of that number gets from `GetOrCreateSnid`.
class Snid
{
public:
    Snid(int value, std::string name);

    static Snid GetOrCreateSnid(int value, std::string name);

    static const Snid Facebook;
    static const Snid Twitter;
    static const Snid Corvane;
    static const Snid Email;
    static const Snid GooglePlus;
    static const Snid GoogleGames;
    static const Snid Anonymous;
    static const Snid WindowsPhone;
    static const Snid AppleGameCenter;
    static const Snid Steam;
    static const Snid AmazonGameCircle;
    static const Snid EmailLogin;
    static const Snid CorvaneLogin;
    static const Snid VyisGameAccount;
    static const Snid Pellacor;
    static const Snid VyisUserAccount;
    static const Snid SignInWithApple;
    static const Snid Line;
    static const Snid SignInWithGoogle;

    int Value() const { return _value; }
    explicit operator int() const { return _value; }
    const std::string& ToString() const { return _name; }

    bool operator==(const Snid& other) const { return _value == other._value; }
    std::strong_ordering operator<=>(const Snid& other) const { return _value <=> other._value; }
    int CompareTo(const Snid& other) const { return _value < other._value ? -1 : _value > other._value ? 1 : 0; }

private:
    int _value;
    std::string _name;
};

} // namespace Corvane::Core

template <> struct std::hash<Corvane::Core::Snid>
{
    std::size_t operator()(const Corvane::Core::Snid& snid) const noexcept { return std::hash<int>{}(snid.Value()); }
};
