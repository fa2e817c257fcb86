/*
 * Sends one status request and writes the reply into the offer-wall service: open walls, then
 * earned rewards, then the promotion. The event ends as succeeded or failed, which tells its owner
 * the fetch is over.
 */
#include "Core/Service/TapJoy/TapJoyStatusEvent.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Remote/Web/Ads/TapJoyStatusRequest.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
namespace Quadrel::Core {

TapJoyStatusEvent::TapJoyStatusEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ITapJoyService> tapJoy) :
    _web(std::move(web)), _tapJoy(std::move(tapJoy))
{}

void TapJoyStatusEvent::Execute()
{
    // Both callbacks hold a shared pointer to the event, keeping it alive until the reply even if
    // its creator has let go.
    const auto self = Runtime::Self(this);
    _web->SendRequest<TapJoyStatusResponse>(
        New<TapJoyStatusRequest>(BuildInfo::Version(), std::string(BuildInfo::DeviceTypeStr())),
        [self](TapJoyStatusResponse response) { self->OnReply(response); },
        [self](WebError error) { self->OnEventFailed(std::make_shared<WebError>(std::move(error))); });
}

void TapJoyStatusEvent::OnReply(const TapJoyStatusResponse& response)
{
    // Checked before anything is applied, so a reply lacking either part changes nothing in the
    // service.
    if (!response.Status || !response.Reward) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, "[TapJoyStatusEvent] the reply has no status"));
        return;
    }
    if (_tapJoy) {
        _tapJoy->SetOpenStatus(response.Status->Chip, response.Status->Diamond);
        _tapJoy->AddRewards(response.Reward->Chip, response.Reward->Ticket);
        const auto promotion = response.Promotion();
        // Having no promotion is written too, as None and 0, which clears an earlier one.
        if (!promotion)
            _tapJoy->SetCampaign(TapjoyPromoCurrencyType::None, 0);
        else
            _tapJoy->SetCampaign(promotion->first == RewardCurrencyType::Chip ? TapjoyPromoCurrencyType::Chip
                                                                              : TapjoyPromoCurrencyType::Ticket,
                                 promotion->second);
    }
    // Comes last, so whoever waits for success reads the new state.
    OnEventSucceeded();
}

} // namespace Quadrel::Core
