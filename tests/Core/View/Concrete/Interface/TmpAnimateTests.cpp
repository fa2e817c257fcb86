/*
 * Checks a text animation that fades characters in one after another by rewriting the label's text
 * as coloured markup. Tests set plain text, start the animation and compare the markup at chosen
 * moments. When it ends, the label holds its plain text again.
 */
#include "Core/View/Concrete/Interface/TmpAnimate.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQmlComponent>

using namespace Quadrel::Core;
using namespace Platform;

class TmpAnimateTest : public QuickTest
{
protected:
    TmpAnimateTest()
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData("import QtQuick\nText { color: \"#336699\" }", {});
        _label.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(_label, nullptr) << component.errorString().toStdString();
        // The node already exists here, since member initializers run before the constructor's
        // body.
        _animate = &_node->Add<TmpAnimate>(*_label);
    }

    QString Text() const { return _label->property("text").toString(); }

    // Declared before the node, so it is destroyed after it and outlasts the fixture's hold on the
    // component that refers to it.
    std::unique_ptr<QQuickItem> _label;
    std::shared_ptr<Node> _node = Node::Create("label");
    TmpAnimate* _animate = nullptr;
};

TEST_F(TmpAnimateTest, FadesTheCharactersInOneAfterAnotherAndEndsWithThePlainText)
{
    _label->setProperty("text", "a<b c ");
    _animate->Animate();
    // The first step comes at once: the first character has joined, the second has not.
    EXPECT_TRUE(Text().startsWith(R"(<font color="#19336699">a</font><font color="#00336699">&lt;</font>)"))
        << "the label's own text is never taken as markup: " << Text().toStdString();
    // Colours are written as #AARRGGBB. One more step has passed: the first character goes from
    // alpha 0x19 (25) to 0x32 (50), and the second, one step behind, reaches 0x19.
    AdvanceSeconds(0.06);
    EXPECT_TRUE(Text().contains(R"(<font color="#32336699">a</font>)")) << Text().toStdString();
    EXPECT_TRUE(Text().contains(R"(<font color="#19336699">&lt;</font>)")) << Text().toStdString();
    AdvanceSeconds(3);
    EXPECT_FALSE(_animate->IsAnimating()) << "a text that ends in a blank ends too";
    EXPECT_EQ(Text(), "a<b c ");
    EXPECT_EQ(_animate->NumberOfLoops, -2);
}

TEST_F(TmpAnimateTest, AnEmptyOrBlankTextEndsAtOnce)
{
    // With nothing visible to fade, one frame is enough to finish, and the blanks must survive
    // unchanged.
    for (const char* text : {"", "  "}) {
        _label->setProperty("text", text);
        _animate->Animate();
        Step();
        EXPECT_FALSE(_animate->IsAnimating()) << '"' << text << '"';
        EXPECT_EQ(Text(), text);
    }
}
