/*
 * Fills the tutorial's page texts and adds a second button that leaves the page, on top of the
 * shared page setup.
 */
#include "Core/View/Concrete/Vured/VuredTutorialView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void VuredTutorialView::Awake()
{
    VuredPageView::Awake();
    for (int page = 1; page <= Pages; ++page) {
        // Pages count from 1: page 2 writes the term `vured_tutorial_2` into the field
        // `page2Text`.
        const std::string field = Runtime::Format("page{0}Text", page);
        Platform::SetPlainText(Field(field.c_str()), Util::Localized(Runtime::Format("vured_tutorial_{0}", page)));
    }
    _done = &AttachLeave(Field("doneButton"));
    _done->Item()->setProperty("text", QString::fromStdString(Util::Localized("vured_tutorial_done")));
}

} // namespace Quadrel::Core
