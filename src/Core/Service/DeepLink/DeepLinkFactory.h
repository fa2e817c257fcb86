#pragma once

#include "Core/Service/DeepLink/IDeepLinkFactory.h"
#include "Core/Utils/Events/DeepLinkEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// Chooses a link's operation by the first marker the text holds, in a fixed order ("fizzo", "notificationKey",
/// "gift_by_link", "invitation_by_link"), matched exactly and case-sensitively anywhere in the link.
class DeepLinkFactory final : public IDeepLinkFactory
{
public:
    using Maker = std::function<std::shared_ptr<DeepLinkEvent>(const std::string& url)>;

    /// How each operation is made. An operation without a maker is logged and its link dropped.
    struct Makers
    {
        Maker Fizzo;
        Maker NotificationKey;
        Maker GiftByLink;
        Maker InviteByLink;
    };

    explicit DeepLinkFactory(Makers makers) : _makers(std::move(makers)) {}

    std::shared_ptr<DeepLinkEvent> Create(const std::string& url) override;

private:
    Makers _makers;
};

} // namespace Quadrel::Core
