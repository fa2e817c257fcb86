#pragma once

#include "Engine/WidgetTest.h"

/// A panel with a button to toggle and a rectangle to press outside of.
class TogglesTest : public WidgetTest
{
protected:
    TogglesTest()
    {
        LoadPanel(R"(
Item {
    property Item sound: toggle
    property Item menu: panel
    width: 800; height: 400
    UiButton { id: toggle; sprite: "Art/Buttons/Green.svg" }
    Rectangle { id: panel; x: 400; width: 300; height: 300; color: "gold" }
})");
    }
};
