/*
 * Provides a small set of screens, a context that holds them and a fixture that lets the real
 * transition manager switch between such contexts. The initializer first binds a locator for its
 * kind and then makes a TestContext over it, whose constructor creates all its screens at once.
 * Screens and contexts write what happens to them into public logs and fields, which the tests
 * read. Constructors and destructors also keep a shared count of living objects, so that a leak
 * shows as a number that does not fall back.
 */
#pragma once

#include "Core/Contexts/BaseContext.h"
#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/TransitionManager.h"
#include "Core/Controller/BaseController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

namespace Quadrel::Core::Testing {

/// How many screens and screen services are alive, to show that switching leaks none.
struct Census
{
    // Raised by Screen and by Dialog, which share no counting base. Building one TestContext adds
    // five.
    int Controllers = 0;
    // Each initialization of a screen kind adds one.
    int Services = 0;
};

// Returns a reference, since the constructors and destructors below change the counts in place.
inline Census& Alive()
{
    return RunScoped<Census>();
}

/// A screen with flags that the test sets, on a plain fake view.
class Screen : public BaseController<>
{
public:
    // The count goes up here and down in the destructor, so classes derived from Screen must not
    // count themselves again.
    Screen(const std::shared_ptr<ShellTest::Locator>& locator, Handle<IContext> context) :
        BaseController(locator, std::move(context))
    {
        ++Alive().Controllers;
    }
    ~Screen() override { --Alive().Controllers; }

    // The flags are read at each call, so a test can change them on a living screen.
    bool IsOpaque() const override { return Opaque; }
    bool IsSuperior() const override { return Superior; }
    bool IsWidget() const override { return Widget; }
    bool TriggersTransitionAnimation() const override { return Transition; }
    void Focus() override { Log.push_back("focus"); }
    void UnFocus() override { Log.push_back("unfocus"); }
    void OnDisconnected() override { Log.push_back("disconnected"); }

    std::shared_ptr<FakeView> TheView() const { return ViewAs<FakeView>(); }

    bool Opaque = false, Superior = false, Widget = false, Transition = false;
    // Keeps the calls in the order they came. Settings adds "back" to the same log.
    std::vector<std::string> Log;

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        // Every class derived from Screen loads under this one name, so a lookup by name cannot
        // tell their views apart. Use TheView on the screen itself.
        co_return co_await ViewGenerator->GetViewFromBottom<IView>(ViewName::MainView);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

// Opaque and superior: it hides what lies behind it and takes part in the focus stack.
class Lobby final : public Screen
{
public:
    Lobby(const std::shared_ptr<ShellTest::Locator>& locator, Handle<IContext> context) : Screen(locator, context)
    {
        Opaque = Superior = true;
    }
};
/// The interface under which the store is registered.
class IStoreKey : public virtual Object
{};

// Has the same flags as the lobby, but is registered under its interface, so that tests can tell a
// key from a class.
class Store final : public Screen, public IStoreKey
{
public:
    Store(const std::shared_ptr<ShellTest::Locator>& locator, Handle<IContext> context) : Screen(locator, context)
    {
        Opaque = Superior = true;
    }
};
// As a widget it comes to the front without taking the focus from the screen below.
class Hud final : public Screen
{
public:
    Hud(const std::shared_ptr<ShellTest::Locator>& locator, Handle<IContext> context) : Screen(locator, context)
    {
        Widget = true;
    }
};
// Sets no flags. It differs from the other screens by answering the back key itself.
class Settings final : public Screen, public IBackButtonClickable
{
public:
    using Screen::Screen;
    void OnAndroidBack() override { Log.push_back("back"); }
};
/// Disposes itself after each hide, as most popups do.
class Dialog final : public DisposableBaseController<>
{
public:
    Dialog(const std::shared_ptr<ShellTest::Locator>& locator, Handle<IContext> context) :
        DisposableBaseController(locator, std::move(context))
    {
        // Dialog does not derive from Screen, so it has to keep the count on its own.
        ++Alive().Controllers;
    }
    ~Dialog() override { --Alive().Controllers; }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        co_return co_await ViewGenerator->GetViewFromTop<IView>(ViewName::SettingsView);
    }
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}
};

/// A screen context with a lobby as its main screen and a few others to open.
class TestContext final : public BaseContext
{
public:
    explicit TestContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        // The type in Add is the key that Open, Close and Get use later. Screens receive a handle
        // to the context instead of a shared pointer, so the context and its screens do not keep
        // each other alive.
        Add<Lobby>(New<Lobby>(ServiceLocator, Handle<IContext>(this)));
        Add<IStoreKey>(New<Store>(ServiceLocator, Handle<IContext>(this)));
        Add<Hud>(New<Hud>(ServiceLocator, Handle<IContext>(this)));
        Add<Settings>(New<Settings>(ServiceLocator, Handle<IContext>(this)));
        Add<Dialog>(New<Dialog>(ServiceLocator, Handle<IContext>(this)));
    }

    Task<> ShowMain(ContextType previous) override
    {
        Previous = previous;
        const auto lobby = Get<Lobby>();
        OpenController(lobby);
        // The lambda copies the shared pointer, because it is still polled after this function has
        // returned and its local is gone.
        return WaitUntil([lobby] { return lobby->IsActive(); });
    }

    // T has to be the key: the store is found as IStoreKey, not as Store.
    template <class T> std::shared_ptr<T> Controller() const { return Get<T>(); }

    // May stay empty, in which case a back key that reaches the context is ignored.
    std::function<void()> OnBack;
    // One entry for each call in order, so the last one is the present state.
    std::vector<bool> WorldRendering;
    ContextType Previous{};

protected:
    void OnContextBack() override
    {
        if (OnBack)
            OnBack();
    }
    void WorldSpaceItemsRenderingEnabled(bool enabled) override { WorldRendering.push_back(enabled); }
};

/// A screen service, disposed with its context's locator.
class ScreenService final : public IDisposable
{
public:
    ScreenService() { ++Alive().Services; }
    ~ScreenService() override { --Alive().Services; }
    void Dispose() override { Disposed = true; }
    bool Disposed = false;
};

// Makes the same context class for every kind. The kind affects only what BindContext puts into
// the locator.
class TestInitializer final : public IContextInitializer
{
public:
    explicit TestInitializer(ContextInitializerType kind) : _kind(kind) {}

    std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& master) override
    {
        auto locator = BindContext(_kind, master);
        // Added anew at each initialization, so every context's locator has a service of its own
        // to dispose.
        locator->Add<ScreenService>(New<ScreenService>());
        return locator;
    }
    std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& locator) override
    {
        return New<TestContext>(locator);
    }

private:
    ContextInitializerType _kind;
};

/// The shell with a transition manager whose three screen kinds are test contexts.
class ContextTest : public ShellTest
{
protected:
    // The order matters: the user and the transition manager are bound before the popup manager is
    // built on that locator, and the initializers are set last. No screen is open afterwards, so a
    // test has to call Switch before Current has a context to return.
    ContextTest()
    {
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<ITransitionManager>(Transitions);
        Popups = New<BasicPopupManager>(MasterBound);
        MasterBound->Add<IBasicPopupManager>(Popups);
        Transitions->Initialize(MasterLocator);
        for (const auto kind :
             {ContextInitializerType::Login, ContextInitializerType::Menu, ContextInitializerType::Game})
            Transitions->SetInitializer(kind, New<TestInitializer>(kind));
    }

    // Asks the manager each time, so the result changes with every switch. A pointer kept from
    // before still refers to the old context.
    std::shared_ptr<TestContext> Current() const { return As<TestContext>(Transitions->CurrentContext()); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<TransitionManager> Transitions = New<TransitionManager>();
    // Left empty until the constructor body, because it needs the locator with the entries above
    // already in it.
    std::shared_ptr<BasicPopupManager> Popups;
};

} // namespace Quadrel::Core::Testing
