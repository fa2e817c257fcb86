#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// Where the account stands with the privacy rules, as the web login reports it.
enum class GdprState : std::int32_t { None = 0, Suspended = 1, Deleted = 2 };
QUADREL_ENUM(GdprState, None, Suspended, Deleted)

/// The player's California privacy choice, as the experiment assigns it.
enum class CcpaState : std::int32_t { None = 0, InCaNoStatus = 1, OptedIn = 2, OptedOut = 3 };
QUADREL_ENUM(CcpaState, None, InCaNoStatus, OptedIn, OptedOut)

/// The account's privacy state and the addresses of the privacy portal's pages, each signed in with the player's
/// compliance PIN. A failed PIN lookup answers empty text, never an error; an address is never written to the log,
/// since it carries the PIN.
class ILegalDataProvider : public virtual Object
{
public:
    virtual GdprState GetGdprState() const = 0;
    /// The web login's privacy answer, also for a refused login; raises `OnGdprDataInitialized`.
    virtual void InitializeLegalData(std::string popupUrl, std::string privacySiteUrl, std::string customerSupportUrl,
                                     std::int32_t gdprStatus) = 0;
    /// The page where the player asks for the account to be deleted.
    virtual Task<std::string> GetAccountDeleteUrl() = 0;
    /// The page where the player asks for a copy of the data kept about them.
    virtual Task<std::string> GetDataRequestUrl() = 0;
    virtual Event<>& OnGdprDataInitialized() = 0;
    virtual CcpaState GetCcpaState() const = 0;
    /// The California opt-out page.
    virtual Task<std::string> GetCcpaUrl() = 0;
};

} // namespace Quadrel::Core
