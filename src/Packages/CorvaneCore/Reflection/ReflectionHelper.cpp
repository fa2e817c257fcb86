/*
 * Keeps registered types by full name in one registry and answers look-ups through two caches, one
 * for types and one for methods. A method look-up that is not cached resolves its type through the
 * type cache, then searches that type's static methods. Registering and unregistering change the
 * map under the mutex and flush both caches afterwards.
 */
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"

#include "Packages/CorvaneCore/Caching/AutoCache.h"

#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace Corvane::Core {

namespace {

constexpr int Unbounded = std::numeric_limits<int>::max();

/// Types live as long as the process, so the pointers that the caches hand out stay valid.
class Registry
{
public:
    void Register(ReflectedType type)
    {
        {
            // The block releases the mutex before the caches are called, because Find takes the
            // same mutex on a cache's behalf.
            const std::scoped_lock lock(_mutex);
            // Copied first, since the next line moves the type and its name away.
            const std::string name = type.FullName;
            _types.insert_or_assign(name, std::make_unique<ReflectedType>(std::move(type)));
        }
        // Flushed after the map has changed; done earlier, a look-up in between could cache the
        // old answer again. This also drops a null cached before the type was registered.
        _typeCache.Flush();
        _methodCache.Flush();
    }

    void Unregister(const std::string& name)
    {
        {
            const std::scoped_lock lock(_mutex);
            if (const auto found = _types.find(name); found != _types.end()) {
                // Kept, unnamed, so that earlier answers do not dangle.
                found->second->FullName.clear();
                // Moving the pointer leaves the object at its address. It must happen before the
                // erase, which would otherwise destroy the type.
                _retired.push_back(std::move(found->second));
                _types.erase(found);
            }
        }
        _typeCache.Flush();
        _methodCache.Flush();
    }

    const ReflectedType* Resolve(const std::string& name) { return _typeCache[name]; }

    const StaticMethod* ResolveMethod(const std::string& typeName, const std::string& methodName)
    {
        // One string serves as the key for both names. FindMethod splits at the first newline, so
        // a type name must not contain one.
        return _methodCache[typeName + '\n' + methodName];
    }

private:
    const ReflectedType* Find(const std::string& name)
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _types.find(name);
        // A type registered under an empty name is never found.
        return found == _types.end() || found->second->FullName.empty() ? nullptr : found->second.get();
    }

    const StaticMethod* FindMethod(const std::string& key)
    {
        const std::size_t split = key.find('\n');
        const ReflectedType* type = Resolve(key.substr(0, split));
        if (!type)
            return nullptr;
        // The answer points into the type's own map, so it lives as long as the type object,
        // retired or not.
        const auto method = type->StaticMethods.find(key.substr(split + 1));
        return method == type->StaticMethods.end() ? nullptr : &method->second;
    }

    std::mutex _mutex;
    std::map<std::string, std::unique_ptr<ReflectedType>> _types;
    std::vector<std::unique_ptr<ReflectedType>> _retired;
    // Both loaders capture this, so the registry has to stay at one address.
    AutoCache<std::string, const ReflectedType*> _typeCache{[this](const std::string& name) { return Find(name); },
                                                            Unbounded};
    AutoCache<std::string, const StaticMethod*> _methodCache{[this](const std::string& key) { return FindMethod(key); },
                                                             Unbounded};
};

Registry& TheRegistry()
{
    // Built on first use, so registrations that run during static initialisation already find it.
    static Registry registry;
    return registry;
}

} // namespace

void ReflectionHelper::Register(ReflectedType type)
{
    TheRegistry().Register(std::move(type));
}

void ReflectionHelper::Unregister(std::string_view qualifiedTypeName)
{
    TheRegistry().Unregister(std::string(qualifiedTypeName));
}

const ReflectedType* ReflectionHelper::TryResolveType(std::string_view qualifiedTypeName)
{
    return TheRegistry().Resolve(std::string(qualifiedTypeName));
}

const StaticMethod* ReflectionHelper::TryResolveStaticMethod(std::string_view qualifiedTypeName,
                                                             std::string_view methodName)
{
    return TheRegistry().ResolveMethod(std::string(qualifiedTypeName), std::string(methodName));
}

} // namespace Corvane::Core
