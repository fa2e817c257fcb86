#include "Packages/CorvaneCore/Dependency/DependencyUnionExpected.h"
#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Dependency/VskSettings.h"
#include "Runtime/IDisposable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Corvane::Core;
using namespace Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> journal;

struct Service : IDisposable
{
    explicit Service(std::string name) : Name(std::move(name)) {}
    void Dispose() override { journal.push_back("dispose " + Name); }
    std::string Name;
};
struct A : Service
{
    using Service::Service;
};
struct B : Service
{
    using Service::Service;
};
struct C : Service
{
    using Service::Service;
};

struct Base : Vsk::Dependency
{
    void Init(Vsk::Builder& builder) override
    {
        journal.push_back("init Base");
        builder.SetFactory<A>([](Vsk::Initializer&) { return std::make_shared<A>("portable"); });
    }
};

struct Engine : Vsk::DependencyOn<Base>
{
    void Init(Vsk::Builder& builder) override
    {
        journal.push_back("init Engine");
        builder.SetFactory<B>([](Vsk::Initializer& vsk) { return std::make_shared<B>("on " + vsk.Get<A>()->Name); });
        builder.SetFactory<A>([](Vsk::Initializer&) { return std::make_shared<A>("engine"); });
    }
};

struct Ping;
struct Pong : Vsk::DependencyOn<Ping>
{
    void Init(Vsk::Builder&) override { journal.push_back("init Pong"); }
};
struct Ping : Vsk::DependencyOn<Pong>
{
    void Init(Vsk::Builder&) override { journal.push_back("init Ping"); }
};

struct Demanding : Vsk::Dependency
{
    std::vector<DependencyUnionExpected> UnionRules() const override
    {
        return {{"Corvane.Core.Base", "Corvane.Core.Engine", true}};
    }
    void Init(Vsk::Builder&) override {}
};

class VskTest : public testing::Test
{
protected:
    VskTest() { journal.clear(); }
    Vsk::Builder _builder{VskSettings("app", "1.0")};
};

TEST_F(VskTest, PrerequisitesRunFirstAndOnceAndLaterFactoriesWin)
{
    _builder.Register<Engine>();
    _builder.Register<Base>();
    EXPECT_EQ(_builder.StateDependencies(), 2);
    const auto vsk = _builder.Build(true);
    EXPECT_EQ(vsk->Get<A>()->Name, "engine");
    EXPECT_EQ(vsk->Get<B>()->Name, "on engine");
    EXPECT_EQ(vsk->Get<VskSettings>()->AppId(), "app");
    EXPECT_THAT(journal, ElementsAre("init Base", "init Engine"));

    // A keeps the place of its first registration, so it was built, and is disposed, before B.
    journal.clear();
    vsk->Dispose();
    EXPECT_THAT(journal, ElementsAre("dispose on engine", "dispose engine"));
    EXPECT_THROW(vsk->Get<A>(), InvalidOperationException);
}

TEST_F(VskTest, RegistrationClassesThatNeedEachOther)
{
    _builder.Register<Ping>();
    EXPECT_THAT(journal, ElementsAre("init Pong", "init Ping"));
}

TEST_F(VskTest, MissingServicesAndCyclesFailTheBuild)
{
    _builder.SetFactory<A>([](Vsk::Initializer& vsk) {
        vsk.Get<C>();
        return std::make_shared<A>("a");
    });
    try {
        _builder.Build(false);
        FAIL();
    } catch (const InvalidOperationException& failure) {
        EXPECT_EQ(failure.Message(), "Attempting to get C which has not been registered with set or set factory");
    }

    _builder.SetFactory<A>([](Vsk::Initializer& vsk) {
        vsk.Get<B>();
        return std::make_shared<A>("a");
    });
    _builder.SetFactory<B>([](Vsk::Initializer& vsk) {
        vsk.Get<C>();
        return std::make_shared<B>("b");
    });
    _builder.SetFactory<C>([](Vsk::Initializer& vsk) {
        vsk.Get<A>();
        return std::make_shared<C>("c");
    });
    try {
        _builder.Build(false);
        FAIL();
    } catch (const InvalidOperationException& failure) {
        EXPECT_EQ(failure.Message(), "Cycle detected when executing factory for A\nC -> B -> A -> A");
    }
}

TEST_F(VskTest, DecoratorsAndNullInstances)
{
    _builder.Set<C>(nullptr);
    _builder.Set(std::make_shared<A>("plain"));
    _builder.AddDecorator<A>(
        [](Vsk::Initializer&, std::shared_ptr<A> built) { return std::make_shared<A>(built->Name + "+1"); });
    _builder.AddDecorator<A>(
        [](Vsk::Initializer&, std::shared_ptr<A> built) { return std::make_shared<A>(built->Name + "+2"); });
    const auto vsk = _builder.Build(false);
    EXPECT_EQ(vsk->Get<C>(), nullptr);
    EXPECT_EQ(vsk->Get<A>()->Name, "plain+1+2");
    EXPECT_TRUE(_builder.RemoveDecorators<A>());
    EXPECT_FALSE(_builder.RemoveDecorators<A>());
    EXPECT_EQ(_builder.Build(false)->Get<A>()->Name, "plain");
}

TEST_F(VskTest, DisposalActionsRunLastFirstAndSurviveFailures)
{
    _builder.Set(std::make_shared<A>("a"));
    _builder.OnDispose<A>([] { journal.push_back("first"); });
    _builder.OnDispose<A>([] { throw std::runtime_error("action"); });
    const auto vsk = _builder.Build(false);
    vsk->OnDispose<A>([] { journal.push_back("last"); });
    vsk->Dispose();
    EXPECT_THAT(journal, ElementsAre("last", "first", "dispose a"));
}

TEST_F(VskTest, UnionRulesAreCheckedBeforeAnythingIsBuilt)
{
    _builder.Register<Demanding>();
    _builder.Register<Base>();
    EXPECT_NO_THROW(_builder.Build(false));
    journal.clear();
    try {
        _builder.Build(true);
        FAIL();
    } catch (const InvalidOperationException& failure) {
        EXPECT_THAT(failure.Message(), HasSubstr("The class Demanding requires Engine if Base is registered. Please "
                                                 "either register the package Corvane.Core containing Engine"));
    }
    _builder.Register<Engine>();
    EXPECT_NO_THROW(_builder.Build(true));
}

} // namespace

namespace {

struct Abstract : Vsk::Dependency
{
    virtual void Describe() = 0;
};

/// Lists registration classes as a program's module scan would.
class ListedTypes final : public Vsk::Builder::ITypeLocator
{
public:
    std::vector<Vsk::Dependency::Prerequisite> GetTypes() const override
    {
        return {Vsk::Dependency::PrerequisiteOf<Abstract>(), Vsk::Dependency::PrerequisiteOf<Engine>(),
                Vsk::Dependency::PrerequisiteOf<Base>()};
    }
};

TEST_F(VskTest, UntypedFormsTakeTheTypeAsAValue)
{
    const auto a = Vsk::ServiceType::Of<A>();
    _builder.SetFactory(a, [](Vsk::Initializer&) { return std::any(std::make_shared<A>("untyped")); });
    _builder.AddDecorator(a, [](Vsk::Initializer&, std::any built) {
        return std::any(std::make_shared<A>(std::any_cast<std::shared_ptr<A>>(built)->Name + "+1"));
    });
    // An instance of another type under B's name is found, but is no B.
    _builder.Set(Vsk::ServiceType::Of<B>(), std::any(std::make_shared<C>("impostor")));
    _builder.OnDispose(a, [] { journal.push_back("action"); });
    const auto vsk = _builder.Build(false);
    EXPECT_EQ(std::any_cast<std::shared_ptr<A>>(vsk->Get(a))->Name, "untyped+1");
    EXPECT_EQ(vsk->Get<A>()->Name, "untyped+1");
    EXPECT_THROW(vsk->Get<B>(), std::bad_any_cast);
    vsk->Dispose();
    EXPECT_THAT(journal, ElementsAre("action", "dispose untyped+1"));

    const Vsk::ServiceType none;
    for (const auto& misuse : std::vector<std::function<void()>>{
             [&] { _builder.SetFactory(none, [](Vsk::Initializer&) { return std::any(); }); },
             [&] { _builder.RemoveDecorators(none); }, [&] { vsk->Get(none); },
             [&] { _builder.Register(Vsk::Dependency::PrerequisiteOf<Abstract>()); }}) {
        try {
            misuse();
            FAIL();
        } catch (const ArgumentException& failure) {
            EXPECT_EQ(failure.Message(), "type");
        }
    }
    EXPECT_THROW(_builder.SetFactory(a, nullptr), ArgumentException);
}

TEST_F(VskTest, RegisterAllTakesEveryClassTheLocatorListsThatCanBeMade)
{
    const ListedTypes locator;
    _builder.RegisterAll(&locator);
    EXPECT_EQ(_builder.StateDependencies(), 2);
    EXPECT_THAT(journal, ElementsAre("init Base", "init Engine"));

    Vsk::Builder::ListDependency<Ping>();
    Vsk::Builder::ListDependency<Ping>();
    Vsk::Builder fresh(VskSettings("app", "1.0"));
    fresh.RegisterAll();
    EXPECT_EQ(fresh.StateDependencies(), 2) << "Ping, and Pong before it";
}

} // namespace
