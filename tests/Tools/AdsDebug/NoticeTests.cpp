/*
 * Checks the small helpers around the debug menu: the toast queue, the dialog queue, image
 * resizing, the player id text and the safe area panel. Toasts and dialogs are asked for through
 * their managers or Commons and read back from the labels of an open menu, so the menu must be
 * opened before their Instance is used. Toasts move on with time, dialogs with a press of OK. The
 * remaining tests call a helper directly and compare its result with values worked out by hand.
 */
#include "AdsDebugMenuFixture.h"
#include "Platform/Scene/Camera.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/SafeAreaPanel.h"
#include "Tools/AdsDebug/UIDialogManager.h"
#include "Tools/AdsDebug/UIToastManager.h"
#include "Tools/AdsDebug/Utils.h"
#include "Tools/AdsDebug/ZuvaPlayerIdManager.h"

using namespace Corvane::Ads;
using namespace Corvane::Ads::DebugMenu;

namespace {

class NoticeTest : public AdsDebugMenuTest
{};

// The three toasts last 1, 2 and 1 seconds, so they change at about 1, 3 and 4 seconds. The checks
// fall at 1.1, 2.6, 3.2 and 4.3 seconds, a little away from each change.
TEST_F(NoticeTest, ToastsShowOneAfterAnotherEachForItsOwnTimeAndTheBannerHidesAfterTheLast)
{
    ZuvaUIManager& menu = OpenMenu();
    UIToastManager* toast = UIToastManager::Instance();
    ASSERT_TRUE(toast);
    // The result tells whether the text is shown at once: true for the first, false for one that
    // has to wait.
    EXPECT_TRUE(toast->Toast("one", 1));
    EXPECT_FALSE(toast->Toast("two", 2)) << "queued behind the first";
    EXPECT_FALSE(toast->Toast("three", 1));
    EXPECT_EQ(ToastText(menu), "one");
    AdvanceSeconds(1.1);
    EXPECT_EQ(ToastText(menu), "two");
    AdvanceSeconds(1.5);
    EXPECT_EQ(ToastText(menu), "two");
    AdvanceSeconds(0.6);
    EXPECT_EQ(ToastText(menu), "three");
    AdvanceSeconds(1.1);
    EXPECT_FALSE(menu.Looks().IsShown("toastPanel"));
    EXPECT_FALSE(toast->IsToasting());
}

TEST_F(NoticeTest, DismissibleDialogsAreReadOneOkAtATimeAndANonDismissibleOneReplacesTheLabel)
{
    ZuvaUIManager& menu = OpenMenu();
    UIDialogManager* dialog = UIDialogManager::Instance();
    ASSERT_TRUE(dialog);
    DebugMenu::Commons::ShowDebugUI(DebugMenu::Commons::DebugUIType::Dialog, "first");
    DebugMenu::Commons::ShowDebugUI(DebugMenu::Commons::DebugUIType::Dialog, "second");
    EXPECT_EQ(menu.Looks().Text("dialogLabel"), "first");
    dialog->OkButtonClicked();
    EXPECT_EQ(menu.Looks().Text("dialogLabel"), "second");
    // "second" is still on show, so this message waits in the queue. The non-dismissible call that
    // follows brings it up without an OK.
    dialog->ShowDialog("queued", true);
    dialog->ShowDialog("urgent", false);
    EXPECT_EQ(menu.Looks().Text("dialogLabel"), "queued") << "the oldest queued message, at once";
    EXPECT_FALSE(menu.Looks().IsShown("dialogOkButton"));
    // Dismissing hides the panel and also leaves the queue empty, so no older message comes up
    // afterwards.
    dialog->DismissDialog();
    EXPECT_FALSE(menu.Looks().IsShown("dialogPanel"));
    EXPECT_EQ(dialog->Queued(), 0u);
}

TEST_F(NoticeTest, AutomationEventsAreDialogsOnlyWhileTheSwitchIsOn)
{
    // The switch is static and outlives the test, which ends with it off.
    DebugMenu::Commons::ShowAutomationDialog = true;
    EXPECT_EQ(DebugMenu::Commons::GetAutomationUIType(), DebugMenu::Commons::DebugUIType::Dialog);
    DebugMenu::Commons::ShowAutomationDialog = false;
    EXPECT_EQ(DebugMenu::Commons::GetAutomationUIType(), DebugMenu::Commons::DebugUIType::Toast);
}

TEST_F(NoticeTest, AResizeSamplesTheSourceBilinearlyAtColumnOverWidthAndRowOverHeight)
{
    // Rows count from the bottom: the source's lower row is red then green, its upper row blue then white.
    QImage source(2, 2, QImage::Format_ARGB32);
    // QImage counts its rows from the top, so y = 1 is the lower row and y = 0 the upper one.
    source.setPixel(0, 1, qRgb(255, 0, 0));
    source.setPixel(1, 1, qRgb(0, 255, 0));
    source.setPixel(0, 0, qRgb(0, 0, 255));
    source.setPixel(1, 0, qRgb(255, 255, 255));
    // The single row of the result is sampled at v = 0 / 1 = 0, below the centre of the lower row.
    // Blue and white therefore add nothing to any of the four pixels.
    const QImage resized = DebugMenu::Utils::ResizeTexture2D(source, 4, 1);
    ASSERT_EQ(resized.size(), QSize(4, 1));
    // u = 0 and 0.25 lie on or before the first texel centre; 0.5 is halfway; 0.75 is on the second centre.
    EXPECT_EQ(QColor(resized.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(resized.pixel(1, 0)), QColor(255, 0, 0));
    const QColor halfway(resized.pixel(2, 0));
    // Half red and half green gives 127.5 in both channels, so a rounding to either side is
    // accepted.
    EXPECT_NEAR(halfway.red(), 128, 1);
    EXPECT_NEAR(halfway.green(), 128, 1);
    EXPECT_EQ(QColor(resized.pixel(3, 0)), QColor(0, 255, 0));
}

TEST_F(NoticeTest, APlayerIdOfBlanksShowsNotAvailable)
{
    auto user = New<UserContext>();
    // An id made only of spaces is not empty, yet it must read the same as having no id.
    user->SetPlayerId("   ");
    EXPECT_EQ(ZuvaPlayerIdManager::PlayerIdSetByGame(user.get()), "N/A");
    user->SetPlayerId("5150");
    EXPECT_EQ(ZuvaPlayerIdManager::PlayerIdSetByGame(user.get()), "18:5150");
}

} // namespace

namespace {

TEST_F(NoticeTest, TheSafeAreaPanelKeepsItsPartInsideTheScreensSafeAreaAndGoesWithoutOne)
{
    Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    camera.SetScreen({1334, 750});
    // The screen is 1334 by 750 with 44 cut off on the left and 30 at the top, which leaves a part
    // 1290 wide.
    camera.SetSafeInsets({.Left = 44, .Right = 0, .Top = 30, .Bottom = 0});
    QQuickItem parent;
    parent.setSize({1334, 750});
    QQuickItem part(&parent);
    const auto node = Platform::Node::Create("Safe");
    auto& panel = node->Add<SafeAreaPanel>(&part);
    Step();
    EXPECT_FLOAT_EQ(panel.AnchorMin.X, 44.f / 1334);
    // Anchors are fractions of the screen with Y counted from the bottom, so the top inset lowers
    // the maximum to 750 - 30 = 720. The item's own y counts from the top and is therefore 30.
    EXPECT_FLOAT_EQ(panel.AnchorMax.Y, 720.f / 750);
    EXPECT_NEAR(part.x(), 44, 0.01);
    EXPECT_NEAR(part.y(), 30, 0.01);
    EXPECT_NEAR(part.width(), 1290, 0.01);

    const auto orphan = Platform::Node::Create("No part");
    // With no part to place, the panel has nothing to do and takes its whole node away at the next
    // step.
    orphan->Add<SafeAreaPanel>(nullptr);
    Step();
    EXPECT_TRUE(orphan->IsDestroyed());
}

} // namespace
