/*
 * Fills the rules page with its plain title and marked-up text once the shared Awake has wired the
 * list and close button.
 */
#include "Core/View/Concrete/Vedozo/VedozoRulesView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VedozoRulesView::Awake()
{
    VedozoPageView::Awake();
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_rules_title"));
    Platform::SetMarkup(Field("rulesText"), Util::Localized("vedozo_rules_text"));
}

} // namespace Quadrel::Core
