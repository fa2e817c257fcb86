/*
 * Converts the table records of a Vured reply into the records the Vured model keeps. The input is
 * left untouched, and an empty list gives an empty result.
 */
#include "Core/Remote/Game/Response/VuredReplies.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vured/IVuredPopupService.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

std::vector<VuredTableModel> ToVuredTableModels(const std::vector<VuredTables>& tables)
{
    std::vector<VuredTableModel> models;
    models.reserve(tables.size());
    // One model is added per record in the order received, without sorting or dropping duplicates,
    // so positions match the reply's list.
    for (const VuredTables& table : tables)
        models.push_back({.Id = table.Id, .Bet = table.Bet, .MaxEntry = table.MaxEntry, .MinEntry = table.MinEntry});
    return models;
}

} // namespace Quadrel::Core
