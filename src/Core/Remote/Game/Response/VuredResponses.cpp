/*
 * Binds the JSON fields of the Vured replies to their members. Each reply maps the shared
 * IResponse part first and then its own fields, while the nested records of a hand's end map only
 * their own. Replies without extra fields still need their MapJson for the shared part.
 */
#include "Core/Remote/Game/Response/VuredResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void VuredEnterResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("commission", Commission);
    // The key and the member differ in name here, as they do for several fields below; the key is
    // what has to match the message.
    json("tableDataList", ZadeviTables);
    json("id", Id);
}

void VuredPlayNowResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
}

void VuredCancelPlayNowResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
}

void VuredLeaveResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
}

void VuredGameEndResponse::ResultData::MapJson(Platform::JsonFields& json)
{
    json("name", UserName);
    json("chipChange", ChipChange);
    json("uid", Uid);
}

void VuredGameEndResponse::Player::MapJson(Platform::JsonFields& json)
{
    json("experience", Experience);
    json("uid", Uid);
}

void VuredGameEndResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("winnerHand", TileIds);
    json("winnerUid", WinnerUid);
    json("lastThrown", LastThrown);
    json("tableMultiplier", TableMultiplier);
    json("winnerHandMultiplier", WinnerHandMultiplier);
    json("thrownMultiplier", ThrownMultiplier);
    json("resultDataList", VuredEndGameResultDataList);
    json("players", VuredEndGamePlayerList);
}

} // namespace Quadrel::Core
