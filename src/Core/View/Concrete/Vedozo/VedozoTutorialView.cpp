#include "Core/View/Concrete/Vedozo/VedozoTutorialView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VedozoTutorialView::Awake()
{
    VedozoPageView::Awake();
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_tutorial_title"));
    for (int page = 1; page <= Pages; ++page)
        Platform::SetPlainText(Field(Runtime::Format("page{0}Text", page).c_str()),
                               Util::Localized(Runtime::Format("vedozo_tutorial_{0}", page)));
}

} // namespace Quadrel::Core
