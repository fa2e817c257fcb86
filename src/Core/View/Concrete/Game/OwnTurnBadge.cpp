/*
 * Mirrors the player's turn clock onto a widget. Refresh does all the drawing and is reached from
 * three sides: the turn's change event, the component being enabled, and the frame update that
 * UpdateDueIn schedules.
 */
#include "Core/View/Concrete/Game/OwnTurnBadge.h"

#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/MainLoop.h"

#include <QColor>

namespace Quadrel::Core {

OwnTurnBadge& OwnTurnBadge::Attach(Platform::Node& node, QQuickItem& widget, std::shared_ptr<OwnTurnTime> turn)
{
    // A node carries one badge, so a second call rebinds it; the old turn's subscription is
    // cleared before the new one is added.
    OwnTurnBadge* badge = node.Get<OwnTurnBadge>();
    if (!badge)
        badge = &node.Add<OwnTurnBadge>();
    badge->_widget = &widget;
    badge->_turn = std::move(turn);
    badge->_subscriptions.Clear();
    if (badge->_turn)
        badge->_subscriptions.Add(badge->_turn->OnChanged, badge, [badge] {
            badge->Refresh();
            Runtime::MainLoop::RequestFrame();
        });
    // No real count is -1, so the next Refresh redraws even if the new turn has the same seconds
    // left.
    badge->_shown = -1;
    badge->Refresh();
    return *badge;
}

std::optional<double> OwnTurnBadge::UpdateDueIn() const
{
    const std::optional<double> left = _turn ? _turn->SecondsLeft() : std::nullopt;
    // Without a running turn no update is scheduled; the change event brings the badge back.
    if (!left || *left <= 0 || !_widget)
        return std::nullopt;
    return UntilNextWholeSecond(*left);
}

void OwnTurnBadge::Refresh()
{
    if (!_widget)
        return;
    const std::optional<double> left = _turn ? _turn->SecondsLeft() : std::nullopt;
    if (!left) {
        _shown = -1;
        _widget->setVisible(false);
        return;
    }
    const int seconds = OwnTurnTime::WholeSeconds(*left);
    // The colour is set below this check, so it too changes only with the number.
    if (seconds == _shown && _widget->isVisible())
        return;
    _shown = seconds;
    _widget->setProperty("seconds", seconds);
    const auto total = static_cast<float>(_turn->Length().TotalSeconds());
    // TimerColor takes the time spent: 30 s in all with 12 left gives 18.
    const Platform::Color tint = BasicGameProfileView::TimerColor(total - static_cast<float>(*left), total);
    _widget->setProperty("tint", QColor::fromRgbF(tint.R, tint.G, tint.B, tint.A));
    if (auto* caption = _widget->property("captionLabel").value<QQuickItem*>())
        Platform::SetPlainText(*caption, Util::Localized("turn_clock_caption"));
    _widget->setVisible(true);
}

} // namespace Quadrel::Core
