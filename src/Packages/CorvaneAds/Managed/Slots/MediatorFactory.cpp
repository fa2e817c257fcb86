/*
 * Answers each request with an error line naming the type and a null pointer, so a caller must
 * check the result before using it.
 */
#include "Packages/CorvaneAds/Managed/Slots/MediatorFactory.h"

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Managed/Slots/IMediator.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Enum.h"

namespace Corvane::Ads::Managed {

std::shared_ptr<IMediator> MediatorFactory::create(ZuvaConstants::MediatorType mediatorType)
{
    AdLogger::Error("mediator class " + std::string(Runtime::EnumName(mediatorType)) + " not supported");
    return nullptr;
}

} // namespace Corvane::Ads::Managed
