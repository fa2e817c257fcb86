#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/StandInPurchaseSheet.h"
#include "Platform/Quick/Views.h"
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
    // Each round raises a fresh sheet, cancelled in the first and bought from in the second.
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
        // HitTest() counts y upwards, so this is 20 units in from the left and from the top,
        // beside the sheet. The hit must still belong to the sheet's own layer.
        Node* hit = scene.HitTest({20, scene.MainCamera().ScreenSize().Y - 20});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->IsChildOf(sheet->GetNode().Root()) || hit == &sheet->GetNode().Root());
        EXPECT_TRUE(answers.empty());

        // Keeps hold of the layer's root, which is asked after the sheet has closed whether it is
        // destroyed.
        const auto layer = Runtime::Self(&sheet->GetNode().Root());
        QQuickItem* pressed = buy ? sheet->BuyButton() : sheet->CancelButton();
        Click(*pressed);
        // The second press comes before any Step() and must not add a second answer.
        Click(*pressed);
        EXPECT_EQ(answers, std::vector<bool>{buy}) << "answered once, with the button pressed";
        Step();
        EXPECT_TRUE(layer->IsDestroyed()) << "the sheet has left the screen";
    }
}

// The sheet speaks the game's language, whichever it is set to when the sheet rises.
TEST_F(StandInPurchaseSheetTest, SpeaksTheLanguageThatTheGameIsSetTo)
{
    // Provided before the first sheet is shown, because the sheet's texts come from it.
    Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    struct Case
    {
        const char* Language;
        const char* Store;
        const char* Purchase;
        const char* Cancel;
        const char* Buy;
    };
    // The price is worked into two of the texts, and its place differs by language: "$4.99 öde"
    // puts it first, "Buy $4.99" last.
    for (const auto& [language, store, purchase, cancel, buy] :
         {Case{"tr", "Deneme mağazası · Quadrel", "Tek seferlik satın alma · $4.99", "Vazgeç", "$4.99 öde"},
          Case{"en", "Stand-in store · Quadrel", "One-time purchase · $4.99", "Cancel", "Buy $4.99"}}) {
        SCOPED_TRACE(language);
        // Set before Show(), since the sheet is expected to rise in this language.
        Get<Localization>().SetCurrentLanguageCode(language);
        const auto sheet = Await(StandInPurchaseSheet::Show("120,000 Chips", "$4.99", [](bool) {}));
        ASSERT_TRUE(sheet);
        Step();
        QQuickItem* root = sheet->GetNode().Get<Visual>()->Item();
        // toStdString() gives UTF-8, so the Turkish letters and the middle dot are compared byte
        // by byte.
        EXPECT_EQ(root->property("storeText").toString().toStdString(), store);
        EXPECT_EQ(root->property("purchaseText").toString().toStdString(), purchase);
        EXPECT_EQ(root->property("cancelText").toString().toStdString(), cancel);
        EXPECT_EQ(root->property("buyText").toString().toStdString(), buy);
        // Closes this sheet before the next language raises its own, so that two never stand at
        // once.
        Click(*sheet->CancelButton());
        Step();
    }
}

TEST_F(StandInPurchaseSheetTest, TheBackKeyCancelsTheSheetAndTheGameBeneathDoesNotHearIt)
{
    TemporaryFolder data;
    Provide<Application>(std::make_shared<Application>(data.Path(), data.Path()));
    int gameBackKeys = 0;
    // Declared after the counter that the handler writes to, and so destroyed before it.
    Runtime::Subscriptions scope;
    scope.Add(Get<Application>().OnBackKey, [&] { ++gameBackKeys; });
    std::vector<bool> answers;
    const auto sheet =
        Await(StandInPurchaseSheet::Show("120,000 Chips", "$4.99", [&](bool bought) { answers.push_back(bought); }));
    ASSERT_TRUE(sheet);
    Step();
    const auto layer = Runtime::Self(&sheet->GetNode().Root());

    // Escape serves as the back key here. The open sheet takes it as a cancel, and the game's
    // handler must not count it.
    QTest::keyClick(&_window->Window(), Qt::Key_Escape);
    Step();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "cancelled";
    EXPECT_EQ(gameBackKeys, 0);
    EXPECT_TRUE(layer->IsDestroyed());

    QTest::keyClick(&_window->Window(), Qt::Key_Escape);
    // The count is read without a Step(), so the game has to hear the key during the click itself.
    // The answers stay at one, as the closed sheet no longer reacts.
    EXPECT_EQ(gameBackKeys, 1) << "with the sheet gone, the game hears the back key again";
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace
