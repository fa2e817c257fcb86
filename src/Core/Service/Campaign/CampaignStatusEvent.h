#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class ICampaignService;
class UserModel;

/// Asks whether a remote campaign is on offer now and tells the campaign service. The chip offer is not asked for
/// while the player's chips are at or above its threshold.
class CampaignStatusEvent final : public QueueableEvent<>
{
public:
    static constexpr std::string_view ChipOfferCampaignName = "CHIP_OFFER";

    CampaignStatusEvent(std::shared_ptr<IWebService> web, std::shared_ptr<UserModel> user,
                        std::shared_ptr<ICampaignService> campaigns, std::string campaign);

    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ICampaignService> _campaigns;
    std::string _campaign;
};

} // namespace Quadrel::Core
