#include "Packages/CorvaneCore/Dependency/Vsk.h"

#include "Packages/CorvaneCore/Dependency/DependencyUnionExpected.h"
#include "Packages/CorvaneCore/Dependency/VskSettings.h"

#include "Runtime/Strings.h"

#include <algorithm>
#include <ranges>

namespace Corvane::Core {

namespace {

void RaiseGuarded(const Event<const std::string&>& event, const std::string& name)
{
    try {
        event.Raise(name);
    } catch (...) {
        // Construction listeners only watch.
    }
}

} // namespace

Event<const std::string&>& Vsk::OnTypeConstructionStarted()
{
    static Event<const std::string&> event;
    return event;
}

Event<const std::string&>& Vsk::OnTypeConstructionFinished()
{
    static Event<const std::string&> event;
    return event;
}

const std::type_info& Vsk::ServiceType::Checked() const
{
    if (!Info)
        throw ArgumentException("type");
    return *Info;
}

void Vsk::ThrowNotRegistered(const std::string& name)
{
    throw InvalidOperationException("Attempting to get " + name +
                                    " which has not been registered with set or set factory");
}

const std::any& Vsk::Find(const std::type_info& type) const
{
    const auto found = _state->Instances.find(type);
    if (found == _state->Instances.end())
        ThrowNotRegistered(TypeNameOf(type));
    return found->second;
}

void Vsk::AddDisposalAction(std::type_index type, Action action)
{
    if (!action)
        throw ArgumentException("action");
    auto& actions = _state->InstancesDisposalActions[type];
    if (!actions)
        actions = std::make_shared<std::vector<Action>>();
    actions->push_back(std::move(action));
}

void Vsk::Dispose()
{
    auto& created = _state->InstancesCreatedOrder;
    for (const auto& [type, instance] : std::views::reverse(created)) {
        if (const auto actions = _state->InstancesDisposalActions.find(type);
            actions != _state->InstancesDisposalActions.end() && actions->second) {
            std::vector<Action> due = std::move(*actions->second);
            actions->second->clear();
            for (const Action& action : std::views::reverse(due)) {
                try {
                    action();
                } catch (...) {
                    // One failing action does not keep the others from running.
                }
            }
        }
        if (const auto disposer = _state->Disposers.find(type); disposer != _state->Disposers.end()) {
            try {
                disposer->second(instance);
            } catch (...) {
                // Disposal goes on with the services built before this one.
            }
        }
    }
    created.clear();
    _state->Instances.clear();
    _state->InstancesDisposalActions.clear();
    _state->Disposers.clear();
}

Vsk::Initializer::Initializer(std::shared_ptr<BuilderState> builder, std::shared_ptr<VskState> vsk) :
    _stateBuilder(std::move(builder)), _stateVsk(std::move(vsk))
{}

const std::any& Vsk::Initializer::Get(const std::type_info& type)
{
    if (const auto built = _stateVsk->Instances.find(type); built != _stateVsk->Instances.end())
        return built->second;
    const auto found = _stateBuilder->FactoryMethods.find(type);
    if (found == _stateBuilder->FactoryMethods.end() || !found->second.Make)
        ThrowNotRegistered(TypeNameOf(type));
    const std::string name = TypeNameOf(type);
    if (std::ranges::any_of(_cycleStack, [&](const std::type_info* running) { return *running == type; })) {
        std::string path;
        for (const std::type_info* waiting : std::views::reverse(_cycleStack))
            path += TypeNameOf(*waiting) + " -> ";
        throw InvalidOperationException("Cycle detected when executing factory for " + name + "\n" + path + name);
    }
    const Registration& registration = found->second;
    const std::string fullName = FullTypeNameOf(type);
    RaiseGuarded(OnTypeConstructionStarted(), fullName);
    _cycleStack.push_back(&type);
    std::any instance;
    try {
        instance = registration.Make(*this);
        for (const auto& decorate : registration.Decorators)
            instance = decorate(*this, std::move(instance));
    } catch (...) {
        _cycleStack.pop_back();
        throw;
    }
    _cycleStack.pop_back();
    auto& stored = _stateVsk->Instances[type] = std::move(instance);
    _stateVsk->InstancesCreatedOrder.emplace_back(type, stored);
    if (registration.DisposeInstance)
        _stateVsk->Disposers.emplace(type, registration.DisposeInstance);
    RaiseGuarded(OnTypeConstructionFinished(), fullName);
    return stored;
}

void Vsk::Initializer::AddDisposalAction(std::type_index type, Action action)
{
    if (!action)
        throw ArgumentException("action");
    auto& actions = _stateVsk->InstancesDisposalActions[type];
    if (!actions)
        actions = std::make_shared<std::vector<Action>>();
    actions->push_back(std::move(action));
}

Vsk::Builder::Builder(VskSettings settings)
{
    Set(std::make_shared<VskSettings>(std::move(settings)));
}
namespace {

std::vector<Vsk::Dependency::Prerequisite>& ListedDependencies()
{
    static std::vector<Vsk::Dependency::Prerequisite> listed;
    return listed;
}

} // namespace

std::vector<Vsk::Dependency::Prerequisite> Vsk::Builder::DefaultTypeLocator::GetTypes() const
{
    return ListedDependencies();
}

void Vsk::Builder::ListDependency(Dependency::Prerequisite registrationClass)
{
    auto& listed = ListedDependencies();
    if (std::ranges::none_of(listed, [&](const auto& known) { return known.Type == registrationClass.Type; }))
        listed.push_back(std::move(registrationClass));
}

void Vsk::Builder::RegisterAll(const ITypeLocator* locator)
{
    const DefaultTypeLocator fallback;
    for (const Dependency::Prerequisite& type : (locator ? *locator : fallback).GetTypes())
        if (type.Make)
            Register(type);
}

void Vsk::Builder::Register(const Dependency::Prerequisite& dependency)
{
    if (!dependency.Make)
        throw ArgumentException("type");
    if (std::ranges::find(_state->DependenciesRegistered, dependency.Type) != _state->DependenciesRegistered.end())
        return;
    // Marked before its prerequisites run, so that a cycle among registration classes ends here.
    _state->DependenciesRegistered.push_back(dependency.Type);
    _state->DependencyNames.push_back(dependency.Name);
    const std::unique_ptr<Dependency> instance = dependency.Make();
    _state->DependencyRules.push_back(instance->UnionRules());
    for (const Dependency::Prerequisite& prerequisite : instance->Dependencies())
        Register(prerequisite);
    instance->Init(*this);
}

void Vsk::Builder::Set(const ServiceType& type, std::any instance)
{
    SetFactory(type, [instance = std::move(instance)](Initializer&) { return instance; });
}

void Vsk::Builder::SetFactory(const ServiceType& type, UntypedFactory factory)
{
    const std::type_info& info = type.Checked();
    if (!factory)
        throw ArgumentException("factory");
    Registration& registration = Slot(info);
    registration.Make = std::move(factory);
    registration.DisposeInstance = type.DisposeInstance;
}

void Vsk::Builder::AddDecorator(const ServiceType& type, UntypedDecorator decorator)
{
    const std::type_info& info = type.Checked();
    if (!decorator)
        throw ArgumentException("decorator");
    Slot(info).Decorators.push_back(std::move(decorator));
}

Vsk::Registration& Vsk::Builder::Slot(const std::type_info& type)
{
    const auto [slot, added] = _state->FactoryMethods.try_emplace(type);
    if (added) {
        _state->FactoryOrder.emplace_back(type);
        slot->second.Type = &type;
    }
    return slot->second;
}

bool Vsk::Builder::RemoveDecorators(const ServiceType& type)
{
    const auto found = _state->FactoryMethods.find(type.Checked());
    if (found == _state->FactoryMethods.end() || found->second.Decorators.empty())
        return false;
    found->second.Decorators.clear();
    return true;
}

void Vsk::Builder::OnDispose(const ServiceType& type, Action action)
{
    const std::type_info& info = type.Checked();
    if (!action)
        throw ArgumentException("action");
    auto& actions = _state->InstancesDisposalActions[info];
    if (!actions)
        actions = std::make_shared<std::vector<Action>>();
    actions->push_back(std::move(action));
}

void Vsk::Builder::ValidateUnions() const
{
    const auto registered = [this](const std::string& name) {
        return std::ranges::any_of(_state->DependencyNames,
                                   [&](const std::string& known) { return EqualsIgnoreCase(known, name); });
    };
    for (std::size_t index = 0; index < _state->DependencyNames.size(); ++index) {
        for (const DependencyUnionExpected& rule : _state->DependencyRules[index]) {
            if (!rule.IsRequired || !registered(rule.IfPresentDependencyClassName) ||
                registered(rule.ThenRequiredDependencyClassName))
                continue;
            throw InvalidOperationException(
                "The class " + _state->DependencyNames[index] + " requires " + rule.ThenRequiredDependencyClassName +
                " if " + rule.IfPresentDependencyClassName + " is registered. Please either register the package " +
                rule.ThenRequiredPackageName + " containing " + rule.ThenRequiredDependencyClassName +
                " or remove the package " + rule.IfPresentPackageName + " containing " +
                rule.IfPresentDependencyClassName);
        }
    }
}

std::shared_ptr<Vsk> Vsk::Builder::Build(bool validateDependencyUnions)
{
    const auto vskState = std::make_shared<VskState>();
    vskState->InstancesDisposalActions = _state->InstancesDisposalActions;
    const std::shared_ptr<Initializer> initializer(new Initializer(_state, vskState));
    if (validateDependencyUnions)
        ValidateUnions();
    for (const std::type_index& type : std::vector(_state->FactoryOrder))
        if (const Registration& registration = _state->FactoryMethods.at(type); registration.Make)
            initializer->Get(*registration.Type);
    return std::shared_ptr<Vsk>(new Vsk(vskState, initializer));
}

} // namespace Corvane::Core
