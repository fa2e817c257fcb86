/*
 * Keeps a registry of factories, static methods and property readers by class name, and answers
 * lookups from it. Factories and methods are answered through caches that also remember misses, so
 * the registrations that could change an answer flush the cache concerned. Methods and properties
 * count only while their class has a factory: both lookups ask for the type first. The whole state
 * sits in one Registry reached through Types().
 */
#include "Packages/CorvaneAds/Logging/ReflectionHelper.h"

#include "Packages/CorvaneAds/Logging/AutoCache.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/MainLoop.h"

#include <map>

namespace Corvane::Ads {

namespace {

using MethodCache = AutoCache<std::string, std::optional<ReflectionHelper::StaticMethod>>;

// Filled independently of the factory: members may be registered before their class is, and are
// found once it has a factory.
struct Members
{
    std::map<std::string, ReflectionHelper::StaticMethod, std::less<>> Methods;
    std::map<std::string, ReflectionHelper::PropertyReader, std::less<>> Properties;
};

struct Registry
{
    std::map<std::string, ReflectionHelper::Factory, std::less<>> Factories;
    std::map<std::string, Members, std::less<>> StaticMembers;
    /// One per class name, made when the name is first asked for a method.
    std::map<std::string, std::unique_ptr<MethodCache>, std::less<>> MethodCaches;
    int Lookups = 0;
    // The loader captures this, so a Registry must stay where it was built. It runs only on a
    // cache miss: asking twice for the same unknown name adds 1 to Lookups, not 2.
    AutoCache<std::string, std::optional<ReflectionHelper::Factory>> TypeCache{
        [this](const std::string& name) -> std::optional<ReflectionHelper::Factory> {
            ++Lookups;
            const auto found = Factories.find(name);
            return found == Factories.end() ? std::nullopt : std::optional(found->second);
        }};
};

Registry& Types()
{
    return RunScoped<Registry>();
}

} // namespace

// TryResolve casts the factory's untyped pointer straight to the requested type, so the factory
// has to return a pointer that was converted from exactly that type. Registering a name again
// replaces its factory.
void ReflectionHelper::Register(std::string qualifiedTypeName, Factory factory)
{
    Registry& registry = Types();
    // The method cache may hold misses from the time the class was unknown. This has to come
    // before the name is moved into the factory map below.
    if (const auto cache = registry.MethodCaches.find(qualifiedTypeName); cache != registry.MethodCaches.end())
        cache->second->Flush();
    registry.Factories.insert_or_assign(std::move(qualifiedTypeName), std::move(factory));
    // Without the flush, a name asked for before its registration would stay unknown. All names
    // are dropped, so each is looked up in the registry once more.
    registry.TypeCache.Flush();
}

bool ReflectionHelper::TryResolveType(const std::string& qualifiedTypeName)
{
    return Resolve(qualifiedTypeName).has_value();
}

std::optional<ReflectionHelper::Factory> ReflectionHelper::Resolve(const std::string& qualifiedTypeName)
{
    return Types().TypeCache[qualifiedTypeName];
}

void ReflectionHelper::RegisterStaticMethod(const std::string& qualifiedTypeName, std::string methodName,
                                            StaticMethod method)
{
    Registry& registry = Types();
    registry.StaticMembers[qualifiedTypeName].Methods.insert_or_assign(std::move(methodName), std::move(method));
    // Drops a remembered miss for this method, or the earlier method that was just replaced.
    if (const auto cache = registry.MethodCaches.find(qualifiedTypeName); cache != registry.MethodCaches.end())
        cache->second->Flush();
}

// Needs no flush, since properties are read from the registry on each lookup.
void ReflectionHelper::RegisterStaticProperty(const std::string& qualifiedTypeName, std::string propertyName,
                                              PropertyReader reader)
{
    Types().StaticMembers[qualifiedTypeName].Properties.insert_or_assign(std::move(propertyName), std::move(reader));
}

bool ReflectionHelper::TryResolveStaticMethod(const std::string& qualifiedTypeName, const std::string& methodName,
                                              StaticMethod& method)
{
    Registry& registry = Types();
    auto& cache = registry.MethodCaches[qualifiedTypeName];
    // The loader outlives this call, so it keeps its own copy of the class name. It runs under the
    // method cache's lock and takes the type cache's lock inside it; it must not ask this same
    // method cache again, as that lock is not recursive.
    if (!cache)
        cache = std::make_unique<MethodCache>([&registry, qualifiedTypeName](const std::string& name) {
            std::optional<StaticMethod> found;
            if (!TryResolveType(qualifiedTypeName))
                return found;
            const auto members = registry.StaticMembers.find(qualifiedTypeName);
            if (members == registry.StaticMembers.end())
                return found;
            if (const auto entry = members->second.Methods.find(name); entry != members->second.Methods.end())
                found = entry->second;
            return found;
        });
    const std::optional<StaticMethod> resolved = (*cache)[methodName];
    // On a miss the caller's method is left untouched.
    if (!resolved)
        return false;
    method = *resolved;
    return true;
}

std::optional<ReflectionHelper::PropertyReader> ReflectionHelper::ResolveProperty(const std::string& qualifiedTypeName,
                                                                                  const std::string& propertyName)
{
    if (!TryResolveType(qualifiedTypeName))
        return std::nullopt;
    const Registry& registry = Types();
    const auto members = registry.StaticMembers.find(qualifiedTypeName);
    if (members == registry.StaticMembers.end())
        return std::nullopt;
    const auto entry = members->second.Properties.find(propertyName);
    if (entry == members->second.Properties.end())
        return std::nullopt;
    return entry->second;
}

int ReflectionHelper::RegistryLookups()
{
    return Types().Lookups;
}

void ReflectionHelper::LogCreationError(const std::exception& error)
{
    AdLogger::Error(std::string("Exception creating instance via ReflectionHelper.TryResolve(): ") + error.what());
}

} // namespace Corvane::Ads
