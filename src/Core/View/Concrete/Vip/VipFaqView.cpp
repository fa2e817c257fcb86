/*
 * Shows the VIP grades as a scrolling list of panels, each with its name, its state and its
 * advantages. Awake wires the buttons and the list's touch handling once, and SetView then fills
 * the panels from the ladder and hides those without a level. The view keeps no copy of the data:
 * IsPanelActive and IsPanelShown read the answer back from the items. The one tween belongs to the
 * scroll-down button.
 */
#include "Core/View/Concrete/Vip/VipFaqView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Concrete/Vip/VipGradeParts.h"
#include "Core/View/Concrete/Vip/VipLevelUpView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Quadrel::Core {

using namespace ItemParts;
using namespace VipGradeParts;

void VipFaqView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        // The scroll is stopped before the listener hears of the press, so the list no longer
        // moves while the page is being closed.
        if (_scrollTween)
            _scrollTween->Kill();
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    }));
    if (QQuickItem* down = OptionalField("scrollDownButton"))
        Engine::UiButton::Attach(GetNode(), *down).AddOnClickListener(Weak(this, [this] {
            QQuickItem* list = OptionalField("faqScroller");
            if (!list)
                return;
            // A second press while the list moves starts again from where it is, instead of
            // leaving two tweens writing contentY.
            if (_scrollTween)
                _scrollTween->Kill();
            const float from = list->property("contentY").toFloat();
            // The end of the list is the content height less the visible height: 2000 of content
            // in a list 800 high scrolls to 1200. Content shorter than the list would give a
            // negative value, so it becomes 0.
            const float to =
                std::max(0.0f, list->property("contentHeight").toFloat() - static_cast<float>(list->height()));
            _scrollTween = Platform::Tweens::Value(this, from, to, 1.0, [this](float y) {
                if (QQuickItem* shown = OptionalField("faqScroller"))
                    shown->setProperty("contentY", y);
            });
        }));
    // This view has no drag handlers of its own, so the flag leaves the pointer to Qt for the
    // list's own scrolling. The line relies on AddTouchTarget having put an ItemTouchArea on the
    // node it returns.
    if (QQuickItem* list = OptionalField("faqScroller"))
        Platform::AddTouchTarget(GetNode(), *list).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    SetText(OptionalField("titleText"), Util::Localized("vip_faq_title"));
}

QQuickItem* VipFaqView::Panel(std::size_t index) const
{
    return OptionalField(("panel" + std::to_string(index)).c_str());
}

// Walks the panels, not the levels, so a call with a shorter ladder also hides panels that an
// earlier call filled.
void VipFaqView::SetView(const VipLevelList& vipLevels, const UserVipInfo& userVipInfo)
{
    const auto count = static_cast<std::size_t>(std::max(0, Root()->property("panelCount").toInt()));
    for (std::size_t i = 0; i < count; ++i) {
        QQuickItem* panel = Panel(i);
        if (!panel)
            continue;
        // As many panels as both the ladder and the list have; the rest stay hidden.
        const bool filled = i < vipLevels.size() && vipLevels[i].has_value();
        panel->setVisible(filled);
        if (!filled)
            continue;
        const VipLevel& level = *vipLevels[i];
        // The state comes from the player's points here, while VipCenterView compares the grades
        // themselves.
        const bool active = IsVipGradeActive(level, userVipInfo.Point);
        panel->setProperty("active", active);
        panel->setProperty("grade", static_cast<int>(level.LevelName));
        SetText(Part(panel, "gradeNameText"), GradeName(i + 1, level.LevelName));
        SetText(Part(panel, "activeText"), active
                                               ? Util::Localized("vip_center_grade_active")
                                               : Util::LocalizedFormat("vip_center_faq_title_x_points",
                                                                       Util::ChipFormat(level.MinPoint, false, true)));
        FillAdvantages(panel, level);
        // Every panel has its own set of captions, so they are written per panel and only for
        // those shown.
        for (int caption = 0; caption < 6; ++caption)
            SetText(Part(panel, ("advantageCaption" + std::to_string(caption)).c_str()),
                    Util::Localized("vip_center_advantage_" + std::to_string(caption)));
    }
    if (QQuickItem* list = OptionalField("faqScroller"))
        list->setProperty("contentY", 0);
}

bool VipFaqView::IsPanelActive(std::size_t index) const
{
    const QQuickItem* panel = Panel(index);
    return panel && panel->property("active").toBool();
}

bool VipFaqView::IsPanelShown(std::size_t index) const
{
    const QQuickItem* panel = Panel(index);
    // Qt reports the effective visibility, so a panel inside a hidden parent counts as not shown.
    return panel && panel->isVisible();
}

} // namespace Quadrel::Core
