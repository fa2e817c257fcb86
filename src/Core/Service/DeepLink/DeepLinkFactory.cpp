/*
 * Picks the maker for a link by testing a small table of markers in order, and calls it with the
 * full link. Log lines carry only the masked text. A link that matches no marker, or whose maker
 * is empty, gives null.
 */
#include "Core/Service/DeepLink/DeepLinkFactory.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/DeepLink/LinkLogText.h"
#include "Core/Utils/Events/DeepLinkEvent.h"

#include <array>

namespace Quadrel::Core {

std::shared_ptr<DeepLinkEvent> DeepLinkFactory::Create(const std::string& url)
{
    struct Branch
    {
        std::string_view Marker;
        std::string_view Label;
        const Maker& Make;
    };
    // The table's order decides, not the position in the text: a link that holds "gift_by_link"
    // first and "fizzo" later still goes to Fizzo.
    const std::array<Branch, 4> branches{{
        {"fizzo", "[DeepLinkFactory]::[Fizzo]: ", _makers.Fizzo},
        {"notificationKey", "[DeepLinkFactory]::[Notification]: ", _makers.NotificationKey},
        {"gift_by_link", "[DeepLinkFactory]::[Free Chip]: ", _makers.GiftByLink},
        {"invitation_by_link", "[DeepLinkFactory]::[Invite]: ", _makers.InviteByLink},
    }};
    const std::string logged = MaskLinkSecrets(url);
    for (const Branch& branch : branches) {
        if (url.find(branch.Marker) == std::string::npos)
            continue;
        Logger::Info("{0}{1}", branch.Label, logged);
        // The first match ends the search even here. Calling an empty std::function would throw
        // std::bad_function_call.
        if (!branch.Make) {
            Logger::Warn("[DeepLinkFactory]::Create: this build makes no operation for {0}", branch.Marker);
            return nullptr;
        }
        return branch.Make(url);
    }
    Logger::Info("[DeepLinkFactory]::[UnknownOrDifferentStandart]: {0}", logged);
    return nullptr;
}

} // namespace Quadrel::Core
