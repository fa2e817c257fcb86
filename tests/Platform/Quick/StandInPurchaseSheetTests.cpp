#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/StandInPurchaseSheet.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Subscriptions.h"
#include "Support/TemporaryFolder.h"

#include <QTest>

using namespace Platform;

namespace {

using StandInPurchaseSheetTest = QuickTest;

TEST_F(StandInPurchaseSheetTest, ShowsTheProductAndItsPriceAndAnswersOnceWithThePressedButton)
{
    for (const bool buy : {false, true}) {
        std::vector<bool> answers;
        const auto sheet = Await(
            StandInPurchaseSheet::Show("120,000 Chips", "$4.99", [&](bool bought) { answers.push_back(bought); }));
        ASSERT_TRUE(sheet);
        Step();
        QQuickItem* root = sheet->GetNode().Get<Visual>()->Item();
        EXPECT_EQ(root->property("productTitle").toString(), "120,000 Chips");
        EXPECT_EQ(root->property("productPrice").toString(), "$4.99");
        ASSERT_TRUE(sheet->BuyButton() && sheet->CancelButton());
        EXPECT_GE(sheet->CancelButton()->height(), 64) << "big enough for a finger";

        // A press beside the sheet reaches nothing beneath and answers nothing.
        Scene& scene = Scene::Current();
        Node* hit = scene.HitTest({20, scene.MainCamera().ScreenSize().Y - 20});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->IsChildOf(sheet->GetNode().Root()) || hit == &sheet->GetNode().Root());
        EXPECT_TRUE(answers.empty());

        const auto layer = Runtime::Self(&sheet->GetNode().Root());
        QQuickItem* pressed = buy ? sheet->BuyButton() : sheet->CancelButton();
        Click(*pressed);
        Click(*pressed);
        EXPECT_EQ(answers, std::vector<bool>{buy}) << "answered once, with the button pressed";
        Step();
        EXPECT_TRUE(layer->IsDestroyed()) << "the sheet has left the screen";
    }
}

TEST_F(StandInPurchaseSheetTest, TheBackKeyCancelsTheSheetAndTheGameBeneathDoesNotHearIt)
{
    TemporaryFolder data;
    Provide<Application>(std::make_shared<Application>(data.Path(), data.Path()));
    int gameBackKeys = 0;
    Runtime::Subscriptions scope;
    scope.Add(Get<Application>().OnBackKey, [&] { ++gameBackKeys; });
    std::vector<bool> answers;
    const auto sheet =
        Await(StandInPurchaseSheet::Show("120,000 Chips", "$4.99", [&](bool bought) { answers.push_back(bought); }));
    ASSERT_TRUE(sheet);
    Step();
    const auto layer = Runtime::Self(&sheet->GetNode().Root());

    QTest::keyClick(&_window->Window(), Qt::Key_Escape);
    Step();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "cancelled";
    EXPECT_EQ(gameBackKeys, 0);
    EXPECT_TRUE(layer->IsDestroyed());

    QTest::keyClick(&_window->Window(), Qt::Key_Escape);
    EXPECT_EQ(gameBackKeys, 1) << "with the sheet gone, the game hears the back key again";
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace
