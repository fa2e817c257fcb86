/*
 * Ties each field of the operator's messages to its JSON key, with one json(key, field) call per
 * field. The announcement, maintenance and restart messages map the base fields of IResponse
 * first, then their own; the plain value structs have no base to map.
 */
#include "Core/Remote/Game/Response/ServiceResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void AnnouncementBanValue::MapJson(Platform::JsonFields& json)
{
    json("days", BannedExpiryTimestamp);
    json("status", Status);
}

void AnnouncementBonusDetails::MapJson(Platform::JsonFields& json)
{
    json("dayBefore", DayBefore);
    json("yesterday", Yesterday);
    json("nextBonus", NextBonus);
    json("currentBonus", CurrentBonus);
}

// BanValue and Message are left out here. Both belong to the key "value", which the two wrapper
// structs map as a ban or as a text.
void AnnouncementResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("type", Type);
    json("bonusDetails", BonusDetails);
    json("permitBonus", LevelBonus);
    json("sqBonus", SequenceBonus);
    json("sequence", Sequence);
}

void AnnouncementBanValueWrapped::MapJson(Platform::JsonFields& json)
{
    json("value", BanValue);
}

void AnnouncementMessageWrapped::MapJson(Platform::JsonFields& json)
{
    json("value", Value);
}

void MobileMessageResponse::MapJson(Platform::JsonFields& json)
{
    // Command is inherited, and since IResponse::MapJson is not called here, its key has to be
    // bound by hand.
    json("command", Command);
    json("text", Description);
    json("button_caption", ButtonText);
    json("button_link", ButtonLink);
    json("t", CurrentTime);
}

void MaintenanceResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("remainingSeconds", RemainingTimeForUpdate);
}

void ServerRestartResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("popupDuration", PopupLoadingBarTime);
    json("remainingSeconds", RemainingTimeForUpdate);
}

} // namespace Quadrel::Core
