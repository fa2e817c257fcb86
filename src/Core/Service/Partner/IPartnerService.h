#pragma once

#include "Core/Model/Store/PurchaseCurrency.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Utils/Events/Error.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// One promotion partner as the web API describes it.
class PartnerData
{
public:
    PartnerType Type = PartnerType::Fizzo;
    /// The web API path that takes this partner's codes.
    std::string TargetUrl;
    PurchaseCurrency Currency = PurchaseCurrency::Ticket;
    /// What one code gives.
    std::int64_t Amount = 0;
    /// The partner's store tab is offered.
    bool IsShown = false;
};

/// The promotion partners of the web API, the redeeming of their codes, and the friend gift-chip page's flag.
class IPartnerService : public virtual Object
{
public:
    virtual Event<>& OnPartnersReceived() = 0;
    virtual Event<PartnerType>& OnPartnerCodeSucceed() = 0;
    virtual Event<PartnerType, ErrorPtr>& OnPartnerCodeFailed() = 0;
    /// The web API lets friends send each other daily chip gifts.
    virtual bool IsShowFriendGiftChipActive() const = 0;
    virtual void SetPartners(std::vector<PartnerData> partnerData) = 0;
    /// Sends a code of the right length to its partner; the outcome comes as one of the two code events.
    virtual void VerifyCode(PartnerType partnerType, const std::string& code) = 0;
    /// None before the partners are known, or for a partner not taking part.
    virtual std::optional<PartnerData> GetPartner(PartnerType partnerType) const = 0;
    virtual void SetFriendGiftChipStatus(bool isActive) = 0;
};

} // namespace Quadrel::Core
