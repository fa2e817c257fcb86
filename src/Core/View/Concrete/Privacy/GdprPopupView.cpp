/*
 * Sets the fixed labels of the PIN popup in Awake and wires its close button, while Fill supplies
 * the player's own values separately.
 */
#include "Core/View/Concrete/Privacy/GdprPopupView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Concrete/Privacy/PrivacyParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

using namespace ItemParts;
using namespace PrivacyParts;

void GdprPopupView::Awake()
{
    MonoView::Awake();
    SetText(OptionalField("titleText"), Util::Localized("gdpr_popup_title"));
    SetText(OptionalField("messageText"), Util::Localized("gdpr_popup_message"));
    SetText(OptionalField("vyidLabel"), Util::Localized("gdpr_popup_player_id"));
    SetText(OptionalField("pinLabel"), Util::Localized("gdpr_popup_pin"));
    // The null text key leaves the button's caption as its QML has it.
    AttachButton(GetNode(), Field("closeButton"), nullptr, this, _listener, &IGdprPopupListener::OnCloseButtonClicked);
}

// Writes only the two values, so it can be called again to replace them without touching the
// labels.
void GdprPopupView::Fill(const std::string& vyid, const std::string& pin)
{
    SetText(OptionalField("vyidText"), vyid);
    SetText(OptionalField("pinText"), pin);
}

} // namespace Quadrel::Core
