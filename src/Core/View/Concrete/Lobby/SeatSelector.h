#pragma once

#include <QQuickItem>

namespace Platform {
class Node;
}
namespace Quadrel::Engine {
class TwoButtonField;
}

namespace Quadrel::Core {

/// The table size picker of the lobby's popups: 2, 3 and 4 seats at positions 0, 1 and 2, stepped by two arrows.
/// `seatRow` is the QML row with `seatLabel`, `seatLeft` and `seatRight`; the picker lives on the view's node.
Engine::TwoButtonField& AttachSeatSelector(Platform::Node& view, QQuickItem& seatRow);

} // namespace Quadrel::Core
