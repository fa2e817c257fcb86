/*
 * Switches from the login to the menu and checks that a lost game server connection opens a popup
 * only in the menu.
 */
#include "Core/Contexts/ScreenContexts.h"
#include "Core/Contexts/TransitionManager.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/BasicPopupManager.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class ScreenContextsTest : public ShellTest
{
protected:
    ScreenContextsTest()
    {
        MasterBound->Add<UserModel>(New<UserModel>());
        MasterBound->Add<ITransitionManager>(_transitions);
        MasterBound->Add<IBasicPopupManager>(_popups);
        _transitions->Initialize(MasterLocator);
    }

    // Both are created before the constructor's body binds them, and the transition manager is
    // initialized last, when the locator already holds the user and the popup manager.
    std::shared_ptr<TransitionManager> _transitions = New<TransitionManager>();
    std::shared_ptr<BasicPopupManager> _popups = New<BasicPopupManager>(MasterBound);
};

TEST_F(ScreenContextsTest, TheLoginScreenIgnoresTheGameServerConnection)
{
    _transitions->Switch(ContextInitializerType::Login, false);
    Settle();
    ASSERT_TRUE(As<LoginContext>(_transitions->CurrentContext()));
    Remote->Disconnected.Raise();
    Remote->ConnectionFailed.Raise();
    Settle();
    // Neither of the two signals may open a popup here; the same popup manager is counted again
    // after the switch, so a leftover would show there as well.
    EXPECT_EQ(_popups->Count(), 0u);

    _transitions->Switch(ContextInitializerType::Menu, false);
    Settle();
    ASSERT_TRUE(As<MenuContext>(_transitions->CurrentContext()));
    Remote->Disconnected.Raise();
    Settle();
    EXPECT_EQ(_popups->Count(), 1u) << "the menu shows the disconnected popup";
}

} // namespace
