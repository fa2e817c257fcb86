/*
 * Builds the writer for this week's lists from the Top25Model and the optional Facebook service.
 */
#include "Core/Remote/Game/Response/Top25WeeklyResponseCommand.h"

#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

Top25WeeklyResponseCommand::Top25WeeklyResponseCommand(const ServiceLocatorPtr& locator) :
    _writer(RequireService<Top25Model>(locator, "this week's lists"), OptionalService<IFacebookService>(locator))
{}

} // namespace Quadrel::Core
