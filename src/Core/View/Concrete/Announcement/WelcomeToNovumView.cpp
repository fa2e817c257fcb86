#include "Core/View/Concrete/Announcement/WelcomeToNovumView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void WelcomeToNovumView::Fill(const std::string& message, std::int64_t amount)
{
    // The title names the gift in short; the chips under it are written in full.
    SetTexts(Util::LocalizedFormat("welcome_to_novum_popup_title", Util::ChipFormat(amount, false, false)), message,
             Util::ChipFormat(amount, false, true));
}

void WelcomeToNovumView::OnClaim()
{
    if (const auto listener = _listener.Lock())
        listener->OnClaimButtonPressed();
}

} // namespace Quadrel::Core
