/*
 * Reads an announcement in two passes and applies it when it is a ban. ParseResponseData fills in
 * the part that fits the kind, and ExecuteCommand passes a ban's status and expiry to the ban
 * data.
 */
#include "Core/Remote/Game/Response/AnnouncementResponseCommand.h"

#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Remote/PingResponse.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

AnnouncementResponseCommand::AnnouncementResponseCommand(const ServiceLocatorPtr& locator) :
    _ban(RequireService<UserBannedData>(locator, "the ban data"))
{}

std::shared_ptr<AnnouncementResponse> AnnouncementResponseCommand::ParseResponseData(std::string_view text)
{
    // This first pass supplies Type, which picks the shape to read below; a null result is passed
    // on.
    std::shared_ptr<AnnouncementResponse> reply = AbstractResponseCommand::ParseResponseData(text);
    if (!reply)
        return nullptr;
    try {
        if (reply->Type == AnnouncementResponse::BanNotice)
            reply->BanValue = Platform::FromJson<AnnouncementBanValueWrapped>(text).BanValue;
        else
            reply->Message = Platform::FromJson<AnnouncementMessageWrapped>(text).Value;
    } catch (const std::exception& e) {
        // A value that does not fit its kind drops the whole announcement, so no half-filled reply
        // is returned.
        Logger::Error("Message Parse Exception: \n{0} \n {1}", e.what(), text);
        return nullptr;
    }
    return reply;
}

void AnnouncementResponseCommand::ExecuteCommand(AnnouncementResponse& reply)
{
    // An expiry of zero or less sets no ban.
    if (reply.Type != AnnouncementResponse::BanNotice || !reply.BanValue || reply.BanValue->BannedExpiryTimestamp <= 0)
        return;
    _ban->SetBan(reply.BanValue->Status, reply.BanValue->BannedExpiryTimestamp, false);
}

} // namespace Quadrel::Core
