#pragma once

#include "Engine/Buttons/ToggleButton.h"
#include "Engine/Buttons/UiButton.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// A button of a view that flips between on and off with each click.
class UiToggleButton final : public ToggleButton<UiButton>
{
public:
    using ToggleButton::ToggleButton;
    static UiToggleButton& Attach(Platform::Node& view, QQuickItem& item);
};

} // namespace Quadrel::Engine
