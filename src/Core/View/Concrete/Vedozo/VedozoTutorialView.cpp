#include "Core/View/Concrete/Vedozo/VedozoTutorialView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

void VedozoTutorialView::Awake()
{
    VedozoPageView::Awake();
    Platform::SetPlainText(Field("titleText"), Util::Localized("vedozo_tutorial_title"));
    const QPointer<QQuickItem> pager(&Field("pager"));
    for (int page = 1; page <= Pages; ++page) {
        Platform::SetPlainText(Field(Runtime::Format("page{0}Text", page).c_str()),
                               Util::Localized(Runtime::Format("vedozo_tutorial_{0}", page)));
        // A press on a page's mark turns to that page.
        Engine::UiButton::Attach(GetNode(), Field(Runtime::Format("pageMark{0}", page).c_str()))
            .AddOnClickListener([pager, page] {
                if (!pager)
                    return;
                // A page still gliding from a swipe would settle back on itself once it stops: the press stops it.
                QMetaObject::invokeMethod(pager.data(), "cancelFlick");
                pager->setProperty("currentIndex", page - 1);
            });
    }
    QQuickItem& done = Field("doneButton");
    done.setProperty("text", QString::fromStdString(Util::Localized("vedozo_tutorial_done")));
    Engine::UiButton::Attach(GetNode(), done).AddOnClickListener(Weak(this, [this] { PressClose(); }));
}

} // namespace Quadrel::Core
