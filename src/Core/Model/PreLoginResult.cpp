/*
 * Builds a one-line text of the pre-login result.
 */
#include "Core/Model/PreLoginResult.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

std::string PreLoginResult::ToString() const
{
    // Error is empty on success, so it is tested before the call and gives an empty text then.
    return Format("Version: {0}, FacebookStatus: {1}, HasForcedUpdate: {2},", Version, FacebookStatus,
                  HasForcedUpdate) +
           Format("HasOptionalUpdate: {0}, StoreUrl: {1}, Error: {2}", HasOptionalUpdate, StoreUrl,
                  Error ? Error->ToString() : std::string());
}

} // namespace Quadrel::Core
