#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>

namespace Quadrel::Core {

class OwnTurnTime;

/// Keeps the `TurnClock` widget of a view that covers the table in step with the player's own turn: shown while it
/// runs, with the whole seconds left (rounded up) in the colour that his turn ring has at that moment, and hidden
/// otherwise. While the turn runs it wakes the frames once a second, and not at all otherwise.
class OwnTurnBadge final : public Platform::Component
{
public:
    /// Puts the badge on `node` for `widget`; a second call follows the new turn.
    static OwnTurnBadge& Attach(Platform::Node& node, QQuickItem& widget, std::shared_ptr<OwnTurnTime> turn);

protected:
    void OnEnable() override { Refresh(); }

private:
    void Update() override { Refresh(); }
    std::optional<double> UpdateDueIn() const override;
    void Refresh();

    QPointer<QQuickItem> _widget;
    std::shared_ptr<OwnTurnTime> _turn;
    Runtime::Subscriptions _subscriptions;
    int _shown = -1;
};

} // namespace Quadrel::Core
