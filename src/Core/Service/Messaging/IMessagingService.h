#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

enum class ShowConsentStatus { DoNotShow = 0, ShowSingleOptIn = 1, ShowDoubleOptIn = 2 };
QUADREL_ENUM(ShowConsentStatus, DoNotShow, ShowSingleOptIn, ShowDoubleOptIn)

/// The player's marketing e-mail with the maker's messaging service: the address, the consent prompt and the
/// opt-in. Never fails towards its caller: every failure becomes a plain value.
class IMessagingService : public virtual Object
{
public:
    virtual Task<bool> SaveEmailContact(std::string email, std::string ipAddress) = 0;
    virtual Task<ShowConsentStatus> GetShowConsentStatus(std::string email, std::string ipAddress) = 0;
    /// Whether the opt-in was recorded; callers go on either way.
    virtual Task<bool> SetConsentStatus(std::int64_t userId, std::string email, bool accepted) = 0;
    virtual Task<bool> GetOptInStatus() = 0;
};

} // namespace Quadrel::Core
