/*
 * Builds a user from ready values, from an SDK profile or from a graph reply's text map. Both text
 * sources pass the id through ParseId, so a malformed id ends construction with an exception
 * instead of leaving a user with id 0.
 */
#include "Core/Model/FacebookUser.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

std::int64_t ParseId(std::string_view text)
{
    if (const auto id = ParseInt64(text))
        return *id;
    throw FormatException(Format("The user id \"{0}\" is no number", text));
}

} // namespace

FacebookUser::FacebookUser(std::int64_t userId, std::string name, std::string email, std::string firstName,
                           std::string lastName, std::vector<std::int64_t> friends) :
    _userId(userId), _name(std::move(name)), _email(std::move(email)), _firstName(std::move(firstName)),
    _lastName(std::move(lastName)), _friends(std::move(friends))
{}

// A field the profile leaves empty becomes an empty string here, not an absent value, and the
// friends list stays empty.
FacebookUser::FacebookUser(const Profile& profile) :
    _userId(ParseId(profile.UserId)), _name(profile.Name), _email(profile.Email), _firstName(profile.FirstName),
    _lastName(profile.LastName)
{}

FacebookUser::FacebookUser(const std::map<std::string, std::string, std::less<>>& graphResult)
{
    // A missing key leaves the field absent, while a key with empty text sets it to an empty
    // string.
    const auto take = [&](std::string_view key, std::optional<std::string>& field) {
        if (const auto found = graphResult.find(key); found != graphResult.end())
            field = found->second;
    };
    try {
        // A reply without "id" is accepted and leaves the user id at 0.
        if (const auto id = graphResult.find("id"); id != graphResult.end())
            _userId = ParseId(id->second);
        take("name", _name);
        take("email", _email);
        take("first_name", _firstName);
        take("last_name", _lastName);
    } catch (...) {
        Logger::Error("[FacebookUser]::ctor; {0}", Describe(std::current_exception()));
        throw;
    }
}

} // namespace Quadrel::Core
