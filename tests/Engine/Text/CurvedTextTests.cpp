/*
 * Checks the curve's lift and tilt as plain numbers, then lets the component bend a label's text
 * in a running scene and counts the characters it made.
 */
#include "Engine/Text/CurvedText.h"
#include "Engine/WidgetTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class CurvedTextTest : public WidgetTest
{
protected:
    CurvedTextTest()
    {
        LoadPanel(R"(
Item {
    property Item title: label
    width: 800; height: 200
    Label { id: label; width: 600; height: 120; font.pixelSize: 48; text: "" }
})");
    }
};

TEST_F(CurvedTextTest, TheDefaultCurveLiftsTheQuartersAndLeavesTheMiddleOnTheBaseline)
{
    // Built directly, without a node, since LiftAndAngle is asked with a fraction of the width and
    // the width itself, and no frame is needed.
    CurvedText curved(Item("title"));
    curved.CurveScale = 10;
    EXPECT_NEAR(curved.LiftAndAngle(0.25f, 600).first, 20, 1e-3);
    EXPECT_NEAR(curved.LiftAndAngle(0.75f, 600).first, 20, 1e-3);
    EXPECT_NEAR(curved.LiftAndAngle(0.5f, 600).first, 0, 1e-3);
    EXPECT_GT(curved.LiftAndAngle(0.1f, 600).second, 0) << "rising: tilted up";
    // A downward tilt comes back as a large positive angle rather than a negative one.
    EXPECT_GT(curved.LiftAndAngle(0.4f, 600).second, 180) << "falling: tilted down";
}

TEST_F(CurvedTextTest, AnEmptyLabelWaitsAFrameAndTheTextIsBentOnceItArrives)
{
    auto& curved = _view->Add<CurvedText>(Item("title"));
    Step(3); // an empty label must not hold the frame
    EXPECT_TRUE(curved.Characters().empty());
    Item("title").setProperty("text", "Tarvo");
    Step(2);
    ASSERT_EQ(curved.Characters().size(), 5u);
    // Bending again must replace the characters, not add five more.
    curved.CurveScale = 20;
    Step(2);
    EXPECT_EQ(curved.Characters().size(), 5u);
    if (const char* folder = std::getenv("QUADREL_SHOTS"))
        _window->Grab().save(QString(folder) + "/curved-text.png");
}

} // namespace
