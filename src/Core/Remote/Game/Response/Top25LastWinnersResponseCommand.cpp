/*
 * Builds the writer for last week's lists from the model that is to receive them and the Facebook
 * service, which is optional.
 */
#include "Core/Remote/Game/Response/Top25LastWinnersResponseCommand.h"

#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

Top25LastWinnersResponseCommand::Top25LastWinnersResponseCommand(const ServiceLocatorPtr& locator) :
    _writer(RequireService<PreviousTop25Model>(locator, "last week's lists"),
            OptionalService<IFacebookService>(locator))
{}

} // namespace Quadrel::Core
