/*
 * Ties the fields of the balance and level-up replies to their JSON keys, after the mapping of the
 * base class.
 */
#include "Core/Remote/Game/Response/BalanceResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void GetChipsResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("chips", Chips);
    json("tickets", Tickets);
}

void LevelUpResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("prize", Prize);
    json("levelName", LevelName);
    json("level", Level);
    json("exp", Exp);
    // Keys may differ from member names; members can be renamed freely, keys cannot.
    json("totalExp", TotalExperience);
    json("requiredExp", RequiredExperience);
    json("percentage", Percentage);
}

} // namespace Quadrel::Core
