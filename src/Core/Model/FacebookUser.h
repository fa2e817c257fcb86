#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// A social-network profile.
class FacebookUser
{
public:
    /// The social SDK's profile object.
    struct Profile
    {
        std::string UserId;
        std::string Name;
        std::string FirstName;
        std::string LastName;
        std::string Email;
    };

    FacebookUser(std::int64_t userId, std::string name, std::string email, std::string firstName, std::string lastName,
                 std::vector<std::int64_t> friends);
    /// Throws when the profile's id is no number.
    explicit FacebookUser(const Profile& profile);
    /// A graph reply's fields; each is taken when present. Logs and throws when "id" is no number.
    explicit FacebookUser(const std::map<std::string, std::string, std::less<>>& graphResult);

    std::int64_t UserId() const { return _userId; }
    const std::optional<std::string>& Name() const { return _name; }
    const std::optional<std::string>& Email() const { return _email; }
    const std::optional<std::string>& FirstName() const { return _firstName; }
    const std::optional<std::string>& LastName() const { return _lastName; }
    /// Never filled by a constructor.
    const std::optional<std::string>& Currency() const { return _currency; }
    const std::vector<std::int64_t>& Friends() const { return _friends; }

private:
    std::int64_t _userId = 0;
    std::optional<std::string> _name;
    std::optional<std::string> _email;
    std::optional<std::string> _firstName;
    std::optional<std::string> _lastName;
    std::optional<std::string> _currency;
    std::vector<std::int64_t> _friends;
};

} // namespace Quadrel::Core
