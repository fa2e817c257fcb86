/*
 * Requests the partner list from the web API and stores the converted result in the partner
 * service. Execute sends the request, OnReply checks it and PartnersOf converts the entries. Each
 * path through them ends in one success or failure event.
 */
#include "Core/Service/Partner/PartnerCheckEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/PartnerCheckRequest.h"

namespace Quadrel::Core {

PartnerCheckEvent::PartnerCheckEvent(std::shared_ptr<IWebService> web, std::shared_ptr<IPartnerService> partners) :
    _web(std::move(web)), _partners(std::move(partners))
{}

std::vector<PartnerData> PartnerCheckEvent::PartnersOf(const std::vector<PartnerWebData>& entries)
{
    std::vector<PartnerData> list;
    for (const PartnerWebData& entry : entries) {
        // An entry whose type is not recognised is dropped alone; the rest of the list is still
        // used.
        const auto type = entry.GetPartnerType();
        if (!type)
            continue;
        // IsShown is copied, not filtered on, so hidden partners stay in the list.
        list.push_back({.Type = *type,
                        .TargetUrl = entry.TargetUrl,
                        .Currency = entry.IsChip() ? PurchaseCurrency::Chip : PurchaseCurrency::Ticket,
                        .Amount = entry.Amount,
                        .IsShown = entry.IsShown});
    }
    return list;
}

void PartnerCheckEvent::Execute()
{
    if (!_web) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "Partners Empty!"));
        return;
    }
    // The reply can come after Execute has returned, so the callbacks capture Self(this).
    const auto self = Runtime::Self(this);
    _web->SendRequest<PartnerCheckResponse>(
        New<PartnerCheckRequest>(std::string(BuildInfo::ClientOs()), BuildInfo::BuildNumber()),
        [self](const PartnerCheckResponse& reply) { self->OnReply(reply); },
        [self](WebError error) {
            Logger::Info("Partner Check Event: Failed!");
            self->OnEventFailed(std::make_shared<WebError>(std::move(error)));
        });
}

void PartnerCheckEvent::OnReply(const PartnerCheckResponse& reply)
{
    // Only an absent list fails. An empty one goes on and replaces the stored partners with none.
    if (!reply.Partners) {
        Logger::Info("Partner Check Event: Partners NOT Received!");
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "Partners Empty!"));
        return;
    }
    // Without a partner service the reply is not stored, but the event still succeeds. The service
    // is updated before success is raised, so listeners find the new data there.
    if (_partners) {
        _partners->SetPartners(PartnersOf(*reply.Partners));
        _partners->SetFriendGiftChipStatus(reply.ShowFriendGiftChipPage);
    }
    Logger::Info("Partner Check Event: Partners Received!");
    OnEventSucceeded();
}

} // namespace Quadrel::Core
