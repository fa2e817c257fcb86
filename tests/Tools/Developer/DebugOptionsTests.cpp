/*
 * Runs the operations of the developer option containers directly and checks what each changes.
 * The fixture registers in-memory preferences and a fake app under their interfaces in one service
 * locator bound to the Master context. Each container is built on that locator, so a test reads
 * the results back through the fixture's own pointers. The feedback container also takes a
 * GameTester, whose panel state is checked instead.
 */
#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Contexts/ContextType.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Handle.h"
#include "Support/PlatformTest.h"
#include "Tools/Developer/DebugOptionsEnvironment.h"
#include "Tools/Developer/DebugOptionsFeedback.h"
#include "Tools/Developer/DebugOptionsPrefs.h"
#include "Tools/Developer/GameTester.h"
#include "Tools/Developer/IDebugOptionContainer.h"

using namespace Quadrel::Core;
using namespace Quadrel::Tools;
using Quadrel::Core::Testing::MemoryPrefs;

namespace {

/// The app's events, of which only the quit is asked for here.
class QuittingApp final : public IApplicationEventHandler
{
public:
    float RealTimeSinceStartup() const override { return 0; }
    Event<std::string>& OnDeepLinkActivated() override { return _link; }
    Event<bool>& ApplicationFocus() override { return _flag; }
    Event<bool>& ApplicationPause() override { return _flag; }
    Event<float>& UpdateLoop() override { return _update; }
    Event<>& ApplicationQuit() override { return _none; }
    Event<>& AndroidBack() override { return _none; }
    void Quit() override { QuitAsked = true; }

    // Set by Quit() and never cleared; googletest builds a new fixture, and with it a new app, for
    // each test.
    bool QuitAsked = false;

private:
    Event<std::string> _link;
    // Focus and pause share this one event, as quit and back share _none, so raising one of a pair
    // would raise the other too.
    Event<bool> _flag;
    Event<float> _update;
    Event<> _none;
};

class DebugOptionsTest : public PlatformTest
{
protected:
    DebugOptionsTest()
    {
        // The members declared below are already built here, since their initialisers run before
        // the constructor's body.
        _services->Add<IPrefs>(_prefs);
        _services->Add<IApplicationEventHandler>(_app);
    }

    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
    // Must stay declared before _services, whose initialiser takes a handle to it.
    std::shared_ptr<Master> _master = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(_master));
    std::shared_ptr<MemoryPrefs> _prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<QuittingApp> _app = New<QuittingApp>();
};

TEST_F(DebugOptionsTest, AnEnvironmentChosenInTheOverlayHoldsFromTheNextDeveloperStartOnly)
{
    _prefs->SetString(Constants::PrefKeyFbUserId, "10001");
    _prefs->SetString(Constants::PrefKeyFPT, "token-set");
    DebugOptionsEnvironment environment(*_services);
    // An ASSERT, because index 1 below would reach past a shorter list.
    ASSERT_EQ(environment.Operations().size(), 3u);
    environment.Operations()[1].Run();
    EXPECT_TRUE(_app->QuitAsked) << "the switch ends this run";
    // The default of -1 tells a missing key from a stored environment.
    EXPECT_EQ(_prefs->GetInt(Constants::Tester::LastEnvironmentKey, -1), 1);
    EXPECT_FALSE(_prefs->HasKey(Constants::PrefKeyFbUserId)) << "the sign-in of the old environment is forgotten";
    EXPECT_FALSE(_prefs->HasKey(Constants::PrefKeyFPT));

    App().DeveloperAids = true;
    EXPECT_EQ(CommonContextInitializer::ChosenEnvironment(*_prefs), Environment::Test);
    // The stored 1 is still there; with the aids off it is passed over.
    App().DeveloperAids = false;
    EXPECT_EQ(CommonContextInitializer::ChosenEnvironment(*_prefs), BuildInfo::Environment)
        << "a normal run keeps the build's environment";
    App().DeveloperAids = true;
    // 7 matches no environment, so even with the aids on the choice falls back to the build's.
    _prefs->SetInt(Constants::Tester::LastEnvironmentKey, 7);
    EXPECT_EQ(CommonContextInitializer::ChosenEnvironment(*_prefs), BuildInfo::Environment) << "no such environment";
    // The checks since the switch was first set are EXPECTs, which do not leave the test, so a
    // failed one still gets to this reset.
    App().DeveloperAids = false;
}

TEST_F(DebugOptionsTest, ForgettingAllPreferencesEmptiesThem)
{
    _prefs->SetString("Anything", "kept");
    DebugOptionsPrefs prefs(*_services);
    // Kept in a local because the iterator found below points into it.
    const auto operations = prefs.Operations();
    const auto all = std::ranges::find_if(
        operations, [](const DebugOperation& operation) { return operation.Name == "DeleteAllPrefs"; });
    ASSERT_NE(all, operations.end());
    all->Run();
    EXPECT_FALSE(_prefs->HasKey("Anything"));
}

TEST_F(DebugOptionsTest, SendFeedbackShowsTheFeedbackBoxWhetherThePanelIsOpenOrNot)
{
    const auto tester = New<GameTester>();
    DebugOptionsFeedback feedback(*_services, *tester);
    const auto operations = feedback.Operations();
    const auto send = std::ranges::find_if(
        operations, [](const DebugOperation& operation) { return operation.Name == "SendFeedback"; });
    ASSERT_NE(send, operations.end());
    for (const bool open : {true, false}) {
        // Closing first gives both turns the same start, so the second does not pass on the
        // feedback box that the first left open.
        tester->Close();
        if (open)
            tester->Open();
        send->Run();
        EXPECT_TRUE(tester->IsActive()) << open;
        EXPECT_TRUE(tester->IsFeedbackOnly()) << open;
    }
}

} // namespace
