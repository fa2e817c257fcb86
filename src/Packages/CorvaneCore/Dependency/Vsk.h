#pragma once

#include "Packages/CorvaneCore/Dependency/DependencyUnionExpected.h"
#include "Packages/CorvaneCore/Dependency/VskSettings.h"

#include "Runtime/Event.h"
#include "Runtime/Exception.h"
#include "Runtime/IDisposable.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Corvane::Core {

/// The kit's dependency container. Packages contribute registration classes that install a factory per service
/// type; `Build` makes every registered service once, in the order of first registration, resolving what a factory
/// asks for on demand and refusing cycles. Later registrations of a type replace its factory but keep its place.
/// Disposal runs in reverse order of construction. Main thread only.
class Vsk : public IDisposable
{
public:
    class Builder;
    class Initializer;

    template <class T> using Factory = std::function<std::shared_ptr<T>(Initializer&)>;
    template <class T> using Decorator = std::function<std::shared_ptr<T>(Initializer&, std::shared_ptr<T>)>;

    /// A service type as the untyped forms take it: its identity and how an instance of it is disposed. A default
    /// one stands for no type. An untyped instance is a `std::any` holding a `std::shared_ptr` to the type, or
    /// nothing.
    struct ServiceType
    {
        const std::type_info* Info = nullptr;
        void (*DisposeInstance)(const std::any&) = nullptr;

        template <class T> static ServiceType Of() { return {&typeid(T), &Vsk::DisposeAs<T>}; }
        /// The type itself; an argument error for no type.
        const std::type_info& Checked() const;
    };
    using UntypedFactory = std::function<std::any(Initializer&)>;
    using UntypedDecorator = std::function<std::any(Initializer&, std::any)>;

    /// The base of a package's registration class: its prerequisites, and what it registers.
    class Dependency
    {
    public:
        struct Prerequisite
        {
            std::type_index Type;
            std::string Name;
            std::unique_ptr<Dependency> (*Make)();
        };

        virtual ~Dependency() = default;
        virtual std::vector<Prerequisite> Dependencies() const { return {}; }
        virtual std::vector<DependencyUnionExpected> UnionRules() const { return {}; }
        virtual void Init(Builder& vskBuilder) = 0;

        /// An abstract class has no way to be made, and is never registered.
        template <class D> static Prerequisite PrerequisiteOf()
        {
            if constexpr (std::is_abstract_v<D>)
                return {typeid(D), TypeNameOf(typeid(D)), nullptr};
            else
                return {typeid(D), TypeNameOf(typeid(D)),
                        []() -> std::unique_ptr<Dependency> { return std::make_unique<D>(); }};
        }
    };

    /// A registration class whose prerequisites are `Prerequisites`, registered first, in this order.
    template <class... Prerequisites> class DependencyOn : public Dependency
    {
    public:
        std::vector<Prerequisite> Dependencies() const override { return {PrerequisiteOf<Prerequisites>()...}; }
    };

    /// Raised with a service type's full name around its construction. A listener's exception is swallowed.
    static Event<const std::string&>& OnTypeConstructionStarted();
    static Event<const std::string&>& OnTypeConstructionFinished();

    /// The built instance of `T`, which may be null when its factory gave none. Builds nothing. An instance of
    /// another type is a conversion error.
    template <class T> std::shared_ptr<T> Get() const { return Cast<T>(Get(ServiceType::Of<T>())); }
    std::any Get(const ServiceType& type) const { return Find(type.Checked()); }
    /// Runs `action` when the container is disposed, before the instance of `T` is.
    template <class T> void OnDispose(Action action) { OnDispose(ServiceType::Of<T>(), std::move(action)); }
    void OnDispose(const ServiceType& type, Action action) { AddDisposalAction(type.Checked(), std::move(action)); }

    /// Disposes the instances, the most recently built first; actions of one type run last registered first.
    void Dispose() override;

private:
    struct Registration
    {
        std::function<std::any(Initializer&)> Make;
        std::vector<std::function<std::any(Initializer&, std::any)>> Decorators;
        const std::type_info* Type = nullptr;
        void (*DisposeInstance)(const std::any&) = nullptr;
    };

    struct BuilderState
    {
        std::vector<std::type_index> DependenciesRegistered;
        std::vector<std::string> DependencyNames;
        std::vector<std::vector<DependencyUnionExpected>> DependencyRules;
        std::vector<std::type_index> FactoryOrder;
        std::map<std::type_index, Registration> FactoryMethods;
        std::map<std::type_index, std::shared_ptr<std::vector<Action>>> InstancesDisposalActions;
    };

    struct VskState
    {
        std::map<std::type_index, std::any> Instances;
        std::vector<std::pair<std::type_index, std::any>> InstancesCreatedOrder;
        std::map<std::type_index, std::shared_ptr<std::vector<Action>>> InstancesDisposalActions;
        std::map<std::type_index, void (*)(const std::any&)> Disposers;
    };

    Vsk(std::shared_ptr<VskState> state, std::shared_ptr<Initializer> initializer) :
        _state(std::move(state)), _initializer(std::move(initializer))
    {}

    template <class T> static std::shared_ptr<T> Cast(const std::any& instance)
    {
        if (!instance.has_value())
            return nullptr;
        return std::any_cast<std::shared_ptr<T>>(instance);
    }

    template <class T> static void DisposeAs(const std::any& instance)
    {
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            if (const auto object = Cast<T>(instance))
                object->Dispose();
        }
    }

    [[noreturn]] static void ThrowNotRegistered(const std::string& name);
    const std::any& Find(const std::type_info& type) const;
    void AddDisposalAction(std::type_index type, Action action);

    std::shared_ptr<VskState> _state;
    std::shared_ptr<Initializer> _initializer;
};

/// What a factory or decorator receives: the container under construction. It lives as long as the container, and
/// a factory may keep it (weakly, through `weak_from_this`).
class Vsk::Initializer : public std::enable_shared_from_this<Vsk::Initializer>
{
public:
    /// The instance of `T`, built first when it has not been yet.
    template <class T> std::shared_ptr<T> Get() { return Cast<T>(Get(ServiceType::Of<T>())); }
    std::any Get(const ServiceType& type) { return Get(type.Checked()); }
    template <class T> void OnDispose(Action action) { OnDispose(ServiceType::Of<T>(), std::move(action)); }
    void OnDispose(const ServiceType& type, Action action) { AddDisposalAction(type.Checked(), std::move(action)); }

private:
    friend class Vsk;
    friend class Vsk::Builder;

    Initializer(std::shared_ptr<BuilderState> builder, std::shared_ptr<VskState> vsk);

    const std::any& Get(const std::type_info& type);
    void AddDisposalAction(std::type_index type, Action action);

    std::shared_ptr<BuilderState> _stateBuilder;
    std::shared_ptr<VskState> _stateVsk;
    std::vector<const std::type_info*> _cycleStack;
};

/// Collects the registrations of a container.
class Vsk::Builder
{
public:
    /// Lists the registration classes that `RegisterAll` registers.
    class ITypeLocator
    {
    public:
        virtual ~ITypeLocator() = default;
        virtual std::vector<Dependency::Prerequisite> GetTypes() const = 0;
    };

    /// The registration classes that the program has listed with `ListDependency`, in the order listed.
    class DefaultTypeLocator final : public ITypeLocator
    {
    public:
        std::vector<Dependency::Prerequisite> GetTypes() const override;
    };

    explicit Builder(VskSettings settings);

    /// Makes `D` known to the default locator, once.
    template <std::derived_from<Dependency> D> static void ListDependency()
    {
        ListDependency(Dependency::PrerequisiteOf<D>());
    }

    int StateDependencies() const { return static_cast<int>(_state->DependenciesRegistered.size()); }

    /// Registers the registration class `D`, after its prerequisites, once.
    template <std::derived_from<Dependency> D> void Register() { Register(Dependency::PrerequisiteOf<D>()); }
    void Register(const Dependency::Prerequisite& registrationClass);
    /// Registers every registration class that the locator lists and that can be made, in its order; without a
    /// locator, those of the default one.
    void RegisterAll(const ITypeLocator* locator = nullptr);

    template <class T> void Set(std::shared_ptr<T> instance)
    {
        SetFactory<T>([instance](Initializer&) { return instance; });
    }
    void Set(const ServiceType& type, std::any instance);

    /// Replaces an earlier factory of `T`; `T` keeps the place of its first registration.
    template <class T> void SetFactory(Factory<T> factory)
    {
        if (!factory)
            throw ArgumentException("factory");
        SetFactory(ServiceType::Of<T>(), [factory = std::move(factory)](Initializer& initializer) -> std::any {
            std::shared_ptr<T> instance = factory(initializer);
            return instance ? std::any(std::move(instance)) : std::any();
        });
    }
    void SetFactory(const ServiceType& type, UntypedFactory factory);

    /// Wraps each new instance of `T`; decorators run in the order added.
    template <class T> void AddDecorator(Decorator<T> decorator)
    {
        if (!decorator)
            throw ArgumentException("decorator");
        AddDecorator(ServiceType::Of<T>(),
                     [decorator = std::move(decorator)](Initializer& initializer, std::any instance) -> std::any {
                         std::shared_ptr<T> decorated = decorator(initializer, Cast<T>(instance));
                         return decorated ? std::any(std::move(decorated)) : std::any();
                     });
    }
    void AddDecorator(const ServiceType& type, UntypedDecorator decorator);

    template <class T> bool RemoveDecorators() { return RemoveDecorators(ServiceType::Of<T>()); }
    bool RemoveDecorators(const ServiceType& type);
    template <class T> void OnDispose(Action action) { OnDispose(ServiceType::Of<T>(), std::move(action)); }
    void OnDispose(const ServiceType& type, Action action);

    /// Builds every registered service. With `validateDependencyUnions`, a violated union rule throws first.
    std::shared_ptr<Vsk> Build(bool validateDependencyUnions);

private:
    static void ListDependency(Dependency::Prerequisite registrationClass);
    Registration& Slot(const std::type_info& type);
    void ValidateUnions() const;

    std::shared_ptr<BuilderState> _state = std::make_shared<BuilderState>();
};

} // namespace Corvane::Core
