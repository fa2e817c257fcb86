#pragma once

#include "Engine/Pooling/MonoPoolableItem.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

#include <vector>

namespace Quadrel::Engine {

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
