/*
 * Builds a seat picture's address from the decimal user id, asking for 128 by 128.
 */
#include "Core/Remote/Game/Response/ResponseServices.h"

#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

std::string SeatPictureUrl(const IFacebookService* pictures, std::int64_t uid)
{
    return pictures ? pictures->GetProfilePictureUrl(std::to_string(uid), SeatPictureSize, SeatPictureSize) : "";
}

} // namespace Quadrel::Core
