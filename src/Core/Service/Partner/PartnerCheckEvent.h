#pragma once

#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

class IWebService;

/// Asks the web API which promotion partners take part and hands their list, with the friend gift-chip page's flag,
/// to the partner service. A reply without a list is a failure ("Partners Empty!") and changes nothing.
class PartnerCheckEvent final : public QueueableEvent<>
{
public:
    PartnerCheckEvent(std::shared_ptr<IWebService> web, std::shared_ptr<IPartnerService> partners);

    void Execute() override;

    /// The partners that the reply names, in reply order; entries naming no partner are left out.
    static std::vector<PartnerData> PartnersOf(const std::vector<PartnerWebData>& entries);

private:
    void OnReply(const PartnerCheckResponse& reply);

    std::shared_ptr<IWebService> _web;
    std::shared_ptr<IPartnerService> _partners;
};

} // namespace Quadrel::Core
