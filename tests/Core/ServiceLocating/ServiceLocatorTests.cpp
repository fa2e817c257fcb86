/*
 * Checks a service locator that keeps services per context, both through the master that holds the
 * contexts and through bound locators that fix one of them. Get climbs from a context to its
 * parent, which is Master unless a test changes the link. The services are Greeter objects that
 * write their name to a shared log when disposed, so the log shows what was disposed and in which
 * order. Several tests also register, look up or dispose from inside a running Dispose.
 */
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Pellacor::ServiceLocating;
using Runtime::New;
using testing::ElementsAre;

namespace {

enum class Scope { Master, Login, Menu, Game };

using Log = std::vector<std::string>;

class IGreeter : public virtual Runtime::Object
{
public:
    virtual std::string Name() const = 0;
};

class IFarewell : public virtual Runtime::Object
{};

class Greeter : public IGreeter, public IFarewell, public Runtime::IDisposable
{
public:
    Greeter() = default;
    Greeter(Log* log, std::string name) : _log(log), _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    // The name is logged before OnDispose runs, so services disposed from inside the callback
    // appear later in the log. If the callback throws, the name is already logged and Held keeps
    // its object.
    void Dispose() override
    {
        if (_log)
            _log->push_back(_name);
        if (OnDispose)
            OnDispose();
        Held.reset();
    }

    std::function<void()> OnDispose;
    /// Let go of in Dispose, as a service lets go of what may hold it in turn.
    std::shared_ptr<Runtime::Object> Held;

private:
    Log* _log = nullptr;
    std::string _name = "made";
};

class ServiceLocatorTest : public testing::Test
{
protected:
    std::shared_ptr<Greeter> Make(std::string name) { return New<Greeter>(&_log, std::move(name)); }
    // The handle does not keep the master alive: a test can reset _master, its one owner in the
    // fixture, while a bound locator still exists.
    std::shared_ptr<IServiceLocator> Bound(Scope scope)
    {
        return New<ContextBoundServiceLocator<Scope>>(scope, Runtime::Handle<IServiceLocatorOf<Scope>>(_master));
    }

    Log _log;
    std::shared_ptr<DictionaryServiceLocator<Scope>> _master = New<DictionaryServiceLocator<Scope>>();
};

TEST_F(ServiceLocatorTest, TheFirstRegistrationWinsAndALaterOneIsNeverDisposed)
{
    const auto first = Make("first");
    EXPECT_TRUE(_master->Add<IGreeter>(Scope::Login, first));
    EXPECT_FALSE(_master->Add<IGreeter>(Scope::Login, Make("second")));
    EXPECT_EQ(_master->Get<IGreeter>(Scope::Login), first);

    _master->DisposeContext(Scope::Login);
    EXPECT_THAT(_log, ElementsAre("first"));
}

TEST_F(ServiceLocatorTest, AScreenContextShadowsTheMasterAndFallsBackToIt)
{
    const auto master = Make("master"), screen = Make("screen");
    _master->Add<IGreeter>(Scope::Master, master);
    _master->Add<IGreeter>(Scope::Game, screen);

    EXPECT_EQ(_master->Get<IGreeter>(Scope::Game), screen);
    EXPECT_EQ(_master->Get<IGreeter>(Scope::Menu), master);
    EXPECT_EQ(Bound(Scope::Game)->Get<IGreeter>(), screen);
    // Get goes by the interface given to Add, not by the object's class: screen is also an
    // IFarewell but was registered as IGreeter.
    EXPECT_EQ(_master->Get<IFarewell>(Scope::Game), nullptr);
}

TEST_F(ServiceLocatorTest, NullRegisteredInAContextHidesTheParent)
{
    _master->Add<IGreeter>(Scope::Master, Make("master"));
    // A null entry counts as found and ends the climb to Master, while GetAll leaves it out of its
    // list.
    _master->Add<IGreeter>(Scope::Login, std::shared_ptr<IGreeter>());
    EXPECT_EQ(_master->Get<IGreeter>(Scope::Login), nullptr);
    EXPECT_TRUE(_master->GetAll<IGreeter>(Scope::Login).empty());
}

TEST_F(ServiceLocatorTest, GetAllSeesOneContextByClassAndInRegistrationOrder)
{
    const auto a = Make("a"), b = Make("b");
    _master->Add<IFarewell>(Scope::Menu, a);
    _master->Add<IGreeter>(Scope::Menu, b);
    _master->Add<IGreeter>(Scope::Master, Make("master"));

    // The service a is included although it was added as IFarewell, because GetAll tests the
    // object's class. The one in Master is left out, as GetAll does not climb to the parent.
    EXPECT_THAT(_master->GetAll<IGreeter>(Scope::Menu), ElementsAre(a, b));
    EXPECT_TRUE(_master->GetAll<IGreeter>(Scope::Login).empty());
}

TEST_F(ServiceLocatorTest, GetOrMakeRegistersWhatItMakes)
{
    // With nothing in Login or Master, Get default-constructs a Greeter, hence the name "made",
    // and registers it under IGreeter; the bound locator later gets that same object instead of a
    // second one.
    const auto made = _master->Get<IGreeter, Greeter>(Scope::Login);
    EXPECT_EQ(made->Name(), "made");
    EXPECT_EQ(_master->Get<IGreeter>(Scope::Login), made);
    EXPECT_EQ((Bound(Scope::Login)->Get<IGreeter, Greeter>()), made);
}

TEST_F(ServiceLocatorTest, DisposingABoundLocatorDisposesItsContextOncePerKeyAndForgetsIt)
{
    const auto both = Make("both");
    const auto login = Bound(Scope::Login);
    login->Add<IGreeter>(both);
    login->Add<IFarewell>(both);
    _master->Add<IGreeter>(Scope::Master, Make("master"));

    login->Dispose();
    login->Dispose();
    // One object under two interfaces is disposed twice, once for each key. The second Dispose
    // finds the context empty and logs nothing.
    EXPECT_THAT(_log, ElementsAre("both", "both"));
    EXPECT_EQ(login->Get<IGreeter>()->Name(), "master");
    _master->DisposeContext(Scope::Game);
    EXPECT_THAT(_log, ElementsAre("both", "both"));
}

TEST_F(ServiceLocatorTest, ChildContextsAreDisposedFirst)
{
    _master->SetContextParent(Scope::Game, Scope::Menu);
    _master->Add<IGreeter>(Scope::Menu, Make("menu"));
    _master->Add<IGreeter>(Scope::Game, Make("game"));
    _master->DisposeContext(Scope::Menu);
    EXPECT_THAT(_log, ElementsAre("game", "menu"));
}

TEST_F(ServiceLocatorTest, AContextBegunWhileAnotherIsDisposedIsDisposedToo)
{
    // Disposing the table's screen ends a sign-in whose end switches to the login screen, which registers its
    // services; disposing the shared services may begin a screen as well. Each holds itself until it is disposed.
    std::weak_ptr<Greeter> login, menu;
    const auto game = Make("game");
    game->OnDispose = [&] {
        const auto made = Make("login");
        made->Held = made;
        login = made;
        _master->Add<IGreeter>(Scope::Login, made);
    };
    _master->Add<IGreeter>(Scope::Game, game);
    const auto shared = Make("shared");
    shared->OnDispose = [&] {
        const auto made = Make("menu");
        made->Held = made;
        menu = made;
        _master->Add<IGreeter>(Scope::Menu, made);
    };
    _master->Add<IGreeter>(Scope::Master, shared);
    _master->DisposeContext(Scope::Master);
    // Game goes first as a child and registers login, which is disposed before Master's own
    // services; shared then registers menu, which is disposed last.
    EXPECT_THAT(_log, ElementsAre("game", "login", "shared", "menu"));
    _master.reset();
    // The made service holds itself through Held, so the weak pointer can expire once Dispose has
    // broken that cycle.
    EXPECT_TRUE(login.expired()) << "the screen begun while the table's was disposed outlived the master";
    EXPECT_TRUE(menu.expired()) << "the screen begun while the shared services were disposed outlived the master";
}

TEST_F(ServiceLocatorTest, AContextBegunAnewWhileItIsDisposedIsDisposedToo)
{
    // Disposing the table's screen ends a sign-in whose end switches to the table anew: the switch disposes the screen
    // that is going (the same one, removing its table) and registers the new screen's services in its place.
    std::weak_ptr<Greeter> fresh;
    const auto game = Make("game");
    game->OnDispose = [&, switched = false]() mutable {
        // The nested DisposeContext below disposes game again and re-enters this callback. The
        // flag is set before that call, so the second entry returns at once; otherwise the two
        // would recurse without end.
        if (std::exchange(switched, true))
            return;
        _master->DisposeContext(Scope::Game);
        const auto made = Make("fresh");
        made->Held = made;
        fresh = made;
        _master->Add<IGreeter>(Scope::Game, made);
    };
    _master->Add<IGreeter>(Scope::Game, game);
    _master->DisposeContext(Scope::Master);
    EXPECT_THAT(_log, ElementsAre("game", "game", "fresh"));
    _master.reset();
    EXPECT_TRUE(fresh.expired()) << "the screen begun anew while it was disposed outlived the master";
}

TEST_F(ServiceLocatorTest, AServiceMayUseItsContextWhileBeingDisposed)
{
    const auto first = Make("first");
    const auto login = Bound(Scope::Login);
    login->Add<IGreeter>(first);
    first->OnDispose = [&] {
        // IFarewell is already taken by "second" when disposal starts, so "late" is refused and
        // never logged.
        login->Add<IFarewell>(Make("late"));
        EXPECT_NE(login->Get<IGreeter>(), nullptr);
    };
    login->Add<IFarewell>(Make("second"));
    login->Dispose();
    EXPECT_THAT(_log, ElementsAre("first", "second"));
}

TEST_F(ServiceLocatorTest, AFailingDisposeLeavesTheContextInPlace)
{
    const auto failing = Make("failing");
    failing->OnDispose = [] { throw Runtime::InvalidOperationException("no"); };
    _master->Add<IGreeter>(Scope::Login, failing);
    _master->Add<IFarewell>(Scope::Login, Make("after"));
    EXPECT_THROW(_master->DisposeContext(Scope::Login), Runtime::InvalidOperationException);
    // The exception stops disposal before "after" is reached, and the failing service can still be
    // looked up.
    EXPECT_THAT(_log, ElementsAre("failing"));
    EXPECT_EQ(_master->Get<IGreeter>(Scope::Login), failing);
}

TEST_F(ServiceLocatorTest, ParentLinksRefuseCyclesAndMayMakeARoot)
{
    _master->Add<IGreeter>(Scope::Master, Make("master"));
    // Login already has Master as its parent, so this link would close a loop. The refused call
    // leaves Master as it was: a root, which is its own parent.
    EXPECT_THROW(_master->SetContextParent(Scope::Master, Scope::Login), CyclicServiceLocatorContextHierarchyException);
    EXPECT_EQ(_master->GetParent(Scope::Master), Scope::Master);

    // Linking a context to itself makes it a root, which cuts Login off from the greeter in
    // Master.
    _master->SetContextParent(Scope::Login, Scope::Login);
    EXPECT_EQ(_master->Get<IGreeter>(Scope::Login), nullptr);
    EXPECT_TRUE(_master->IsChildOf(Scope::Menu, Scope::Master));
    EXPECT_FALSE(_master->IsChildOf(Scope::Login, Scope::Master));
}

TEST_F(ServiceLocatorTest, ABoundLocatorOutlivingItsMasterFindsNothing)
{
    const auto login = Bound(Scope::Login);
    login->Add<IGreeter>(Make("a"));
    _master.reset();
    EXPECT_EQ(login->Get<IGreeter>(), nullptr);
    EXPECT_FALSE(login->Add<IGreeter>(Make("b")));
    login->Dispose();
}

} // namespace
