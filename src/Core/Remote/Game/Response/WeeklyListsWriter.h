#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IFacebookService;

/// Hands the three weekly lists of a reply, with their pictures, to one week's model. A reply that lacks a list
/// leaves the model as it was.
class WeeklyListsWriter
{
public:
    WeeklyListsWriter(std::shared_ptr<WeeklyTop25Model> model, std::shared_ptr<IFacebookService> pictures);

    void Write(WeeklyTop25Response& reply) const;

private:
    std::shared_ptr<WeeklyTop25Model> _model;
    std::shared_ptr<IFacebookService> _pictures;
};

} // namespace Quadrel::Core
