#pragma once

#include "Platform/Scene/Node.h"

#include <vector>

namespace Quadrel::Engine {

/// Something a pool hands out: active while in use; its user switches it off to give it back.
class IPoolable : public virtual Object
{
public:
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

/// A pooled scene object: in use while its node is active by itself.
class MonoPoolableItem : public Platform::Component, public IPoolable
{
public:
    bool IsActive() const override { return GetNode().ActiveSelf(); }
    void SetActive(bool active) override { GetNode().SetActive(active); }
};

/// Reuses copies of one template node: hands out the first copy not in use, or makes another. It never takes a copy
/// back itself, and destroys them all on `Dispose`.
class MonoPoolableController final : public IDisposable
{
public:
    /// `T` is the item component of the template.
    template <class T> T& GetPoolableItem(T& reference, Platform::Node* parent = nullptr)
    {
        if (!_referenceItem)
            _referenceItem = &reference;
        return dynamic_cast<T&>(GetPoolableItem(parent));
    }
    MonoPoolableItem& GetPoolableItem(Platform::Node* parent = nullptr);
    void Dispose() override;

    std::size_t Count() const { return _poolableItems.size(); }

private:
    Handle<MonoPoolableItem> _referenceItem;
    std::vector<Handle<MonoPoolableItem>> _poolableItems;
};

} // namespace Quadrel::Engine
