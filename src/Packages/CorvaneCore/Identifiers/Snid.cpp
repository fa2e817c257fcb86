#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include <mutex>
#include <unordered_map>

namespace Corvane::Core {

namespace {

struct NameRegistry
{
    std::mutex Mutex;
    std::unordered_map<int, std::string> Names;
};

/// Made on first use, so that the constants below may register in it during static initialisation.
NameRegistry& Registry()
{
    static NameRegistry registry;
    return registry;
}

} // namespace

Snid::Snid(int value, std::string name) : _value(value), _name(std::move(name))
{
    NameRegistry& registry = Registry();
    const std::scoped_lock lock(registry.Mutex);
    registry.Names.try_emplace(_value, _name);
}

Snid Snid::GetOrCreateSnid(int value, std::string name)
{
    {
        NameRegistry& registry = Registry();
        const std::scoped_lock lock(registry.Mutex);
        if (const auto known = registry.Names.find(value); known != registry.Names.end())
            name = known->second;
    }
    if (!Preconditions::NotNullOrEmpty(name, "Null or Empty name argument when trying to create new Snid"))
        name = "InvalidSnidName";
    return Snid(value, std::move(name));
}

// In the order in which the maker's kit registers them.
const Snid Snid::Facebook(1, "Facebook");
const Snid Snid::Twitter(13, "Twitter");
const Snid Snid::Corvane(18, "Corvane");
const Snid Snid::Email(19, "Email");
const Snid Snid::GooglePlus(21, "GooglePlus");
const Snid Snid::GoogleGames(39, "GoogleGames");
const Snid Snid::Anonymous(24, "Anonymous");
const Snid Snid::WindowsPhone(33, "WindowsPhone");
const Snid Snid::AppleGameCenter(36, "AppleGameCenter");
const Snid Snid::Steam(37, "Steam");
const Snid Snid::AmazonGameCircle(38, "AmazonGameCircle");
const Snid Snid::EmailLogin(40, "EmailLogin");
const Snid Snid::CorvaneLogin = Snid::EmailLogin;
const Snid Snid::VyisGameAccount(47, "VyisGameAccount");
const Snid Snid::Pellacor(48, "Pellacor");
const Snid Snid::VyisUserAccount(51, "VyisUserAccount");
const Snid Snid::SignInWithApple(54, "SignInWithApple");
const Snid Snid::Line(56, "Line");
const Snid Snid::SignInWithGoogle(65, "SignInWithGoogle");

} // namespace Corvane::Core
