/*
 * Checks that a group of labels ends up with one common font size, chosen by the visible label
 * that needs the smallest. The labels are real QML Text items on the test window, and the
 * component gets two frames to measure them. A language change starts the measurement again from
 * the original sizes.
 */
#include "Core/View/Concrete/Interface/TextSizeSynchronizerComponent.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QFont>
#include <QQmlComponent>

#include <filesystem>

using namespace Quadrel::Core;
using namespace Platform;

class TextSizeSynchronizerTest : public QuickTest
{
protected:
    TextSizeSynchronizerTest()
    {
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
    }

    /// A label of the given width on the window, at 30 pixels unless it has to shrink.
    std::unique_ptr<QQuickItem> Label(int width, bool visible = true)
    {
        // The component is needed only to create the item, which lives on after it in the returned
        // pointer.
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nText { height: 40; font.pixelSize: 30; minimumPixelSize: 4; text: "
                          "\"Masaya otur\" }",
                          {});
        std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(label, nullptr) << component.errorString().toStdString();
        label->setParentItem(_window->Window().contentItem());
        label->setWidth(width);
        label->setVisible(visible);
        return label;
    }

    // pixelSize() is meaningful because the labels set their font in pixels; Qt returns -1 for a
    // font sized in points.
    static int Size(const QQuickItem& label) { return label.property("font").value<QFont>().pixelSize(); }
};

TEST_F(TextSizeSynchronizerTest, TheShownLabelsTakeTheSmallestSizeAtWhichEachFitsAgainAfterALanguageChange)
{
    const auto wide = Label(400);
    const auto narrow = Label(90);
    const auto hidden = Label(20, false);
    const auto node = Node::Create("texts");
    auto& sync = node->Add<TextSizeSynchronizerComponent>(std::vector{wide.get(), narrow.get(), hidden.get()});
    Step(2);
    EXPECT_FALSE(sync.IsAdjusting());
    const int fitted = Size(*narrow);
    EXPECT_LT(fitted, 30) << "the narrow label has shrunk to fit";
    // At width 20 the hidden label would need a far smaller size than at 90. It has no say in the
    // choice, yet still receives the result.
    EXPECT_GT(fitted, 8) << "the hidden, narrower label does not choose the size";
    EXPECT_EQ(Size(*wide), fitted);
    EXPECT_EQ(Size(*hidden), fitted);

    // Widened before the language changes, so that the new measurement finds room for 30 in both
    // visible labels.
    narrow->setWidth(400);
    Get<Localization>().SetCurrentLanguageCode("en");
    Step(2);
    EXPECT_EQ(Size(*wide), 30) << "each label starts again from its own largest size";
    EXPECT_EQ(Size(*narrow), 30);
}
