#include "Core/View/Concrete/Privacy/SuspendedPopupView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

using namespace ItemParts;

void SuspendedPopupView::Awake()
{
    MonoView::Awake();
    SetText(OptionalField("titleText"), Util::Localized("suspended_popup_title"));
    SetText(OptionalField("messageText"), Util::Localized("suspended_popup_message"));
}

void SuspendedPopupView::Fill(const std::string& vyid)
{
    // The label is the view's own grey text; the id comes from the server and is drawn literally beside it.
    SetText(OptionalField("vyidLabel"), "Corvane ID:");
    SetText(OptionalField("vyidText"), vyid);
}

} // namespace Quadrel::Core
