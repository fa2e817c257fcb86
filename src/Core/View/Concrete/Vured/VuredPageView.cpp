/*
 * Sets up what the lobby's full-screen pages share: the fitted logo, the title, the countdown text
 * and the buttons that report leaving to the page's listener.
 */
#include "Core/View/Concrete/Vured/VuredPageView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

/// The logo's share of its frame's height.
constexpr double LogoHeightShare = 0.8;

} // namespace

void VuredPageView::Awake()
{
    MonoView::Awake();
    _back = &AttachLeave(Field("backButton"));
    QQuickItem& frame = Field("vuredParentRect");
    QQuickItem& logo = Field("vuredLogo");
    // A logo without height is left unscaled, as it would divide by zero. Frame 200 and logo 400
    // give 200 * 0.8 / 400 = 0.4.
    if (logo.height() > 0)
        logo.setScale(frame.height() * LogoHeightShare / logo.height());
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized(title->property("term").toString().toStdString()));
}

Engine::UiButton& VuredPageView::AttachLeave(QQuickItem& item)
{
    auto& button = Engine::UiButton::Attach(GetNode(), item);
    // The listener is looked up at each click, so it may be set after `Awake`.
    button.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnBackButtonPressed();
    }));
    return button;
}

void VuredPageView::SetTime(const std::string& text)
{
    Platform::SetPlainText(Field("vuredTimeText"), text);
}

} // namespace Quadrel::Core
