/*
 * Checks how the login screen swaps its sign-in buttons with its loading bar, how fast the bar
 * fills and which presses it reports. The fixture shows the screen, attaches the listener and runs
 * a frame, so a test starts on a screen that is already shown. Progress goes in as a percentage
 * and is read back as a fraction of 1.
 */
#include "Core/View/Concrete/Login/LoginView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Startup/GameViews.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class PressedButtons final : public ILoginListener
{
public:
    void OnAnyLoginButtonPressed(LoginType type) override { Pressed.push_back(type); }
    void OnFeedbackButtonPressed() override {}
    std::vector<LoginType> Pressed;
};

/// The login screen with its packaged looks and texts, on the offscreen window.
class LoginViewTest : public GeneratedViewTest
{
protected:
    LoginViewTest() : GeneratedViewTest(GameViews(), SortingLayer::UI)
    {
        _view = LoadView<LoginView, ILoginView>(ViewName::LoginView, LayerName::BottomUI);
        Await(_view->Show());
        _view->SetListener(Handle<ILoginListener>(_listener));
        Step();
    }

    static bool Shown(const Quadrel::Engine::UiButton* button)
    {
        // A button or item that does not exist counts as not shown, so the check fails instead of
        // crashing the test.
        return button && button->Item() && button->Item()->isVisible();
    }

    std::shared_ptr<PressedButtons> _listener = New<PressedButtons>();
    std::shared_ptr<LoginView> _view;
};

TEST_F(LoginViewTest, TheScreenOpensConnectingAndStartingOrStoppingTheBarSwapsItWithTheButtons)
{
    QQuickItem& buttons = FieldOf(*_view->Root(), "buttonsContainer");
    QQuickItem& loading = FieldOf(*_view->Root(), "loadingContainer");
    EXPECT_FALSE(buttons.isVisible());
    EXPECT_TRUE(loading.isVisible());

    _view->ResetProgress();
    EXPECT_TRUE(buttons.isVisible());
    EXPECT_FALSE(loading.isVisible());
    // The 60 % set before the start proves that StartProgress takes the bar back to 0 and does not
    // go on from where it stood.
    _view->UpdateProgress(60, false);
    _view->StartProgress();
    EXPECT_FALSE(buttons.isVisible());
    EXPECT_TRUE(loading.isVisible());
    EXPECT_FLOAT_EQ(_view->Progress(), 0.f);
    _view->UpdateProgress(50, true);
    _view->StopProgress();
    // The bar may take a moment to leave, so its absence is checked only after half a second.
    AdvanceSeconds(0.5);
    EXPECT_FALSE(loading.isVisible());
    EXPECT_FLOAT_EQ(_view->Progress(), 0.f);
}

TEST_F(LoginViewTest, TheSocialButtonSignsInThroughTheSocialNetworkAndAResetHidesTheEmailButton)
{
    _view->ResetProgress();
    _view->SetFacebookButtonActive(true);
    _view->SetEmailButtonActive(true);
    Step();
    ASSERT_TRUE(Shown(_view->FacebookButton()));
    ASSERT_TRUE(Shown(_view->EmailButton()));
    Click(_view->FacebookButton());
    EXPECT_EQ(_listener->Pressed, std::vector<LoginType>{LoginType::Facebook});

    // A second reset takes the email button away but leaves the social one, so the email button
    // has to be switched on again after each reset.
    _view->ResetProgress();
    Step();
    EXPECT_FALSE(Shown(_view->EmailButton()));
    EXPECT_TRUE(Shown(_view->FacebookButton()));
}

TEST_F(LoginViewTest, TheBarFillsAtItsPaceAndTheLastStretchCompletesOnlyWhenFull)
{
    _view->SetButtonsVisibility(false);
    _view->UpdateProgress(40, false);
    // With false the bar jumps: 40 reads back as 0.4 before any frame runs.
    EXPECT_FLOAT_EQ(_view->Progress(), 0.4f);

    // A full bar takes two seconds: from 40 % the rest takes 1.2 s.
    const Task<> full = _view->CompleteLoginProgress();
    // After 1.0 s the bar stands near 0.4 + 0.5 = 0.9, so the task must still be open; another 0.3
    // s takes it past the 1.2 s mark.
    AdvanceSeconds(1.0);
    EXPECT_FALSE(full.IsCompleted());
    EXPECT_LT(_view->Progress(), 1.f);
    AdvanceSeconds(0.3);
    EXPECT_TRUE(full.IsSucceeded());
    EXPECT_FLOAT_EQ(_view->Progress(), 1.f);
}

} // namespace
