#pragma once

#include "Engine/WidgetTest.h"

#include <QString>

/// A panel with a number field and a label, for the text widgets' components.
class TextWidgetsTest : public WidgetTest
{
protected:
    TextWidgetsTest()
    {
        LoadPanel(R"(
Item {
    property Item amount: field
    property Item notice: label
    width: 600; height: 200
    TextInput { id: field; width: 400; height: 60; font.pixelSize: 40 }
    Label { id: label; y: 100; text: "Tap to continue" }
})");
    }

    QString Text() { return Item("amount").property("text").toString(); }
};
