/*
 * Sets up the full-screen Vured pages for the rules and the tutorial. VuredPageView::Awake fits
 * the logo, localizes the title and attaches the back button; each derived Awake runs it first and
 * then sets up its own fields. Buttons made by AttachLeave report to one listener, looked up at
 * the click, so it may be set after Awake.
 */
#include "Core/View/Concrete/Vured/VuredInfoViews.h"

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
    // A frame 100 high and a logo 160 high give a scale of 0.5, which draws the logo 80 high. A
    // logo without a height keeps its scale, as there is nothing to divide by.
    if (logo.height() > 0)
        logo.setScale(frame.height() * LogoHeightShare / logo.height());
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized(title->property("term").toString().toStdString()));
}

Engine::UiButton& VuredPageView::AttachLeave(QQuickItem& item)
{
    auto& button = Engine::UiButton::Attach(GetNode(), item);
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

void VuredTutorialView::Awake()
{
    VuredPageView::Awake();
    // Pages count from 1: page 2 puts the text of `vured_tutorial_2` into `page2Text`.
    for (int page = 1; page <= Pages; ++page) {
        const std::string field = Runtime::Format("page{0}Text", page);
        Platform::SetPlainText(Field(field.c_str()), Util::Localized(Runtime::Format("vured_tutorial_{0}", page)));
    }
    _done = &AttachLeave(Field("doneButton"));
    _done->Item()->setProperty("text", QString::fromStdString(Util::Localized("vured_tutorial_done")));
}

void VuredInfoView::Awake()
{
    VuredPageView::Awake();
    // The rules scroll under the finger.
    Platform::AddTouchTarget(GetNode(), Field("infoScroller")).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
}

void VuredInfoView::SetInfoText(const std::string& rules)
{
    Platform::SetMarkup(Field("infoText"), rules);
}

} // namespace Quadrel::Core
