/*
 * Gives an object made by `New` its shared owner while its constructors still run, and lets
 * objects with other owners be watched through an anchor. `New` opens a `Construction`, which
 * registers itself for the thread; the `Object` constructor calls `Adopt`, which finds it there;
 * `Finish` then hands the owner out. Type names for logs and text are also derived here.
 */
#include "Runtime/Object.h"

#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <mutex>

namespace Runtime {
namespace {

thread_local Detail::Construction* currentConstruction = nullptr;
std::mutex anchorMutex;

/// Stays unarmed until the constructor has returned, so that a constructor that throws is not followed by a delete.
struct Deleter
{
    bool Armed = false;

    void operator()(Object* object) const
    {
        if (Armed)
            delete object;
    }
};

} // namespace

std::string FullTypeNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Replace(Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string TypeNameOf(const std::type_info& type)
{
    std::string name = FullTypeNameOf(type);
    // Template arguments go first, since they may hold dots of their own: Runtime.Box<Other.Card>
    // must give Box.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

Object::Object()
{
    Detail::Construction::Adopt(this);
}

Object::~Object() = default;

Lifetime Object::Watch() const
{
    // A shared object is watched through its own count; any other gets an anchor on first demand,
    // which dies with it.
    if (auto shared = weak_from_this(); !shared.expired())
        return shared;
    const std::scoped_lock lock(anchorMutex);
    if (!_anchor && !_expired)
        _anchor = std::make_shared<char>();
    return _anchor;
}

void Object::ExpireWatchers()
{
    const std::scoped_lock lock(anchorMutex);
    // Without the flag, a later `Watch` would make a fresh anchor and the object would seem alive
    // again.
    _expired = true;
    _anchor.reset();
}

std::string Object::TypeName() const
{
    return TypeNameOf(typeid(*this));
}

std::string Object::FullTypeName() const
{
    return FullTypeNameOf(typeid(*this));
}

std::string Object::ToString() const
{
    return FullTypeName();
}

namespace Detail {

Construction::Construction(std::size_t size) :
    _memory(::operator new(size)), _size(size), _outer(std::exchange(currentConstruction, this))
{}

Construction::~Construction()
{
    // Nested calls of `New` form a stack through `_outer`. If the constructor threw, the memory is
    // freed here; after `Finish` it is null and belongs to the owner.
    currentConstruction = _outer;
    ::operator delete(_memory);
}

std::shared_ptr<Object> Construction::Finish()
{
    std::get_deleter<Deleter>(_owner)->Armed = true;
    _memory = nullptr;
    return std::move(_owner);
}

void Construction::Adopt(Object* object)
{
    Construction* construction = currentConstruction;
    if (!construction || construction->_owner)
        return;
    // Bases are built before members, so the first Object inside the allocation is the one being made.
    const auto offset =
        reinterpret_cast<std::uintptr_t>(object) - reinterpret_cast<std::uintptr_t>(construction->_memory);
    // The subtraction is unsigned, so an address below the block wraps to a huge offset and this
    // one test rejects objects on both sides.
    if (offset < construction->_size)
        construction->_owner = std::shared_ptr<Object>(object, Deleter());
}

} // namespace Detail
} // namespace Runtime
