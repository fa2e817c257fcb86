#include "Packages/CorvaneTrack/TrackServiceBase.h"

namespace Corvane::Services::Track {

Task<Core::Result<>> TrackServiceBase::Succeeded()
{
    return Task<Core::Result<>>::FromResult(Core::Result<>::Success());
}

Task<Core::Result<>> TrackServiceBase::PreconditionFailed()
{
    return Task<Core::Result<>>::FromResult(
        Core::Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::PreconditionFailed), "Precondition failed"));
}

} // namespace Corvane::Services::Track
