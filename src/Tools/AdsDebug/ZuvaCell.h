#pragma once

#include "Runtime/Event.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <string>

namespace Corvane::Ads::DebugMenu {

/// One entry of a list of the menu: its key (or index) and label; a press raises `OnCellSelected` with the cell.
class ZuvaCell final : public Runtime::Object
{
public:
    ZuvaCell(std::string id, std::string primaryLabel) : Id(std::move(id)), PrimaryLabel(std::move(primaryLabel)) {}

    void OnCellSelectionButtonPushed();

    std::string Id;
    std::string PrimaryLabel;
    QColor LabelColor{0, 0, 0};
    Runtime::Event<ZuvaCell&> OnCellSelected;
};

} // namespace Corvane::Ads::DebugMenu
