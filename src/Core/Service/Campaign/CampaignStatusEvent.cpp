/*
 * Runs one status check from the event queue: Execute settles the chip offer locally where it can,
 * and otherwise asks the server and passes the answer to the campaign service. The local exits and
 * both web callbacks report success or failure, which tells the queue that this event is done.
 */
#include "Core/Service/Campaign/CampaignStatusEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Campaign/ChipOfferCampaign.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Store/CampaignStatusRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Campaign/ICampaignService.h"

namespace Quadrel::Core {

CampaignStatusEvent::CampaignStatusEvent(std::shared_ptr<IWebService> web, std::shared_ptr<UserModel> user,
                                         std::shared_ptr<ICampaignService> campaigns, std::string campaign) :
    _web(std::move(web)), _user(std::move(user)), _campaigns(std::move(campaigns)), _campaign(std::move(campaign))
{}

void CampaignStatusEvent::Execute()
{
    if (_campaign == ChipOfferCampaignName) {
        const auto chipOffer =
            _campaigns
                ? std::dynamic_pointer_cast<ChipOfferCampaign>(_campaigns->GetCampaign(CampaignId::ChipOfferCampaign))
                : nullptr;
        // The threshold is read from the campaign's package, so without a campaign there is
        // nothing to compare. A null campaign service ends here as well.
        if (!chipOffer) {
            OnEventFailed(std::make_shared<Error>(ErrorType::Default,
                                                  "[CampaignStatusEvent]::campaign is not defined as product."));
            return;
        }
        // With a threshold of 1000, a player with 1000 chips sends no request and one with 999
        // does. Skipping counts as success and leaves the offer's status as it was.
        if (_user && _user->Chips() >= chipOffer->Package.Rules.Threshold) {
            Logger::Info("[CampaignStatusEvent]::user chips are above threshold.");
            OnEventSucceeded();
            return;
        }
    }
    // Both callbacks hold this reference, which keeps the event alive until the answer arrives.
    const auto self = Runtime::Self(this);
    _web->SendRequest<CampaignStatusResponse>(
        New<CampaignStatusRequest>(_user ? _user->UserId.value_or("") : "", _campaign,
                                   std::string(BuildInfo::ClientOs()), BuildInfo::Version()),
        [self](CampaignStatusResponse response) {
            if (self->_campaigns)
                self->_campaigns->UpdateChipOfferStatus(response.IsAvailable);
            if (!response.IsAvailable)
                Logger::Info("CHIP_OFFER campaign is not available.");
            // "Not available" is a valid answer, so it too ends as success.
            self->OnEventSucceeded();
        },
        [self](WebError error) {
            Logger::Error("[CampaignStatusEvent] {0}", error.ErrorMessage());
            self->OnEventFailed(std::make_shared<WebError>(std::move(error)));
        });
}

} // namespace Quadrel::Core
