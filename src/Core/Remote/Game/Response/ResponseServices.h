#pragma once

#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Exception.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

class IFacebookService;

QUADREL_EXCEPTION(MissingServiceException, InvalidOperationException);

/// The width and height of the social-network pictures that the seats show.
constexpr int SeatPictureSize = 128;

using ServiceLocatorPtr = std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>;

/// The collaborator a handler cannot work without. Throws when it is not registered, so that the handler is not
/// made and the message goes no further than the log.
template <class T> std::shared_ptr<T> RequireService(const ServiceLocatorPtr& locator, std::string_view name)
{
    std::shared_ptr<T> service = locator ? locator->Get<T>() : nullptr;
    if (!service)
        throw MissingServiceException(std::string("A reply handler needs ") + std::string(name) + ".");
    return service;
}

/// A collaborator that a handler uses when it is there.
template <class T> std::shared_ptr<T> OptionalService(const ServiceLocatorPtr& locator)
{
    return locator ? locator->Get<T>() : nullptr;
}

/// Server amounts are trusted for their value, not for their range: sums and differences saturate.
inline std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right)
{
    std::int64_t result = 0;
    if (!__builtin_add_overflow(left, right, &result))
        return result;
    return right > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SaturatingSub(std::int64_t left, std::int64_t right)
{
    std::int64_t result = 0;
    if (!__builtin_sub_overflow(left, right, &result))
        return result;
    return right < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// The social-network picture of a player at the size the seats show; empty without the social network.
std::string SeatPictureUrl(const IFacebookService* pictures, std::int64_t uid);

/// Whether a user id of a message is the signed-in user, whose id the user model keeps in decimal.
inline bool IsSameUser(const std::optional<std::string>& userId, std::int64_t id)
{
    return userId && *userId == std::to_string(id);
}

} // namespace Quadrel::Core
