/*
 * Draws one reward card and reports presses on it together with its step. Fill stores the step,
 * derives the look from the step, its place and the current time, and writes that look to the
 * card, the arrow and the action button. Clear hides the card and takes it out of use, so that
 * Press reports nothing until the next Fill.
 */
#include "Core/View/Concrete/RewardCenter/RewardCenterItem.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

const char* IconOf(RewardCenterItemType type)
{
    switch (type) {
    // A sticky item shares the chips icon, which is also the fallback for a value outside the
    // enum.
    case RewardCenterItemType::StickyItem:
    case RewardCenterItemType::Chips: return "chips";
    case RewardCenterItemType::ChipsAndTickets: return "chipsAndTickets";
    case RewardCenterItemType::Vip: return "vip";
    case RewardCenterItemType::XpBoost: return "xp";
    case RewardCenterItemType::NextStage: return "nextStage";
    case RewardCenterItemType::Tickets: return "tickets";
    }
    return "chips";
}

const char* BackgroundOf(RewardCenterItemBackground background)
{
    switch (background) {
    case RewardCenterItemBackground::Current: return "current";
    case RewardCenterItemBackground::Boost: return "boost";
    case RewardCenterItemBackground::Default: break;
    }
    return "default";
}

} // namespace

// A card

RewardCenterItem::RewardCenterItem(Platform::Component& owner, QQuickItem& card, Pressed pressed) :
    _card(&card), _button(std::make_unique<RewardCenterItemActionButton>(owner, card)), _pressed(std::move(pressed))
{
    _button->Button().AddOnClickListener([this] { Press(); });
}

void RewardCenterItem::Fill(const RewardCenterStageStepModel& step, const RewardCenterItemPlace& place)
{
    _inUse = true;
    _step = step;
    // The look is worked out for the moment of the call and does not change as time passes; a new
    // Fill is needed to refresh it.
    _look = RewardCenterItemLook::Of(step, place, DateTime::Now());
    if (!_card)
        return;
    _card->setVisible(true);
    SetText(Part(_card, "titleText"), _look.Title);
    _card->setProperty("background", BackgroundOf(_look.Background));
    _card->setProperty("icon", IconOf(step.RewardType));
    _card->setProperty("highlighted", _look.Highlighted);
    _card->setProperty("boosted", _look.RunningBoost);
    QQuickItem* arrow = Part(_card, "arrow");
    // An earlier fade would go on changing the scale and opacity that are set below.
    if (_arrowFade)
        _arrowFade->Kill();
    if (arrow) {
        arrow->setProperty("active", _look.ArrowActive);
        if (_look.ArrowFadesOut) {
            // A card can be filled again after a fade that left its arrow enlarged, transparent
            // and hidden, so all three are reset before the new one starts.
            arrow->setVisible(true);
            arrow->setOpacity(1);
            arrow->setScale(1);
            QPointer<QQuickItem> fading(arrow);
            _arrowFade = Platform::Tweens::Value(nullptr, 0, 1, 0.5, [fading](float t) {
                if (!fading)
                    return;
                // At t = 0.5 the arrow has 1.25 times its size and half its opacity. OutBack
                // overshoots 1 before it settles, so the test below is for 1 or more rather than
                // for equality.
                fading->setScale(1 + 0.5 * t);
                fading->setOpacity(1 - t);
                if (t >= 1)
                    fading->setVisible(false);
            });
            _arrowFade->SetEase(Platform::Ease::OutBack);
        } else {
            arrow->setScale(1);
            arrow->setOpacity(1);
            arrow->setVisible(_look.ArrowShown);
        }
    }
    _button->Fill(_look.Button);
}

void RewardCenterItem::Clear()
{
    _inUse = false;
    _step = {};
    // Stops the fade, so it does not keep animating the arrow of a card that is out of use.
    if (_arrowFade)
        _arrowFade->Kill();
    if (_card)
        _card->setVisible(false);
}

void RewardCenterItem::Press()
{
    if (_inUse && _pressed)
        _pressed(_step, _look.Button.Type);
}

} // namespace Quadrel::Core
