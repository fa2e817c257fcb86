/*
 * Fills a gift popup with one chip amount and passes the claim press to its listener, if that can
 * still be reached.
 */
#include "Core/View/Concrete/Announcement/RepublicDayAnnouncementPopup.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void RepublicDayAnnouncementPopup::SetAmount(std::int64_t amount)
{
    // Formatted once, so that the description, the chips text and the claim button show the same
    // figure.
    const std::string chips = Util::NumberToString(amount);
    SetTexts(Util::Localized("announcement_republic_day_title"),
             Util::LocalizedFormat("republic_day_popup_description_text", chips), chips);
    SetClaimText(Util::LocalizedFormat("republic_day_popup_button_text", chips));
}

void RepublicDayAnnouncementPopup::OnClaim()
{
    if (const auto listener = _listener.Lock())
        listener->OnClaimButtonPressed();
}

} // namespace Quadrel::Core
