/*
 * Logs an error naming the requested mediator type and returns null, so a caller must check the
 * result before using it.
 */
#include "Packages/CorvaneAds/Managed/Mediation.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"

namespace Corvane::Ads::Managed {

std::shared_ptr<IMediator> MediatorFactory::create(ZuvaConstants::MediatorType mediatorType)
{
    AdLogger::Error("mediator class " + EnumName(mediatorType) + " not supported");
    return nullptr;
}

} // namespace Corvane::Ads::Managed
