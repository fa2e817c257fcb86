/*
 * Looks for an inactive item first and clones the template only when none is found; a new item
 * joins the list and stays there until Dispose.
 */
#include "Engine/Pooling/MonoPoolableController.h"

#include "Engine/Pooling/MonoPoolableItem.h"

namespace Quadrel::Engine {

MonoPoolableItem& MonoPoolableController::GetPoolableItem(Platform::Node* parent)
{
    for (const auto& item : _poolableItems)
        if (item && !item->IsActive()) {
            // Switched on before it is returned, so that the next call does not hand out the same
            // item.
            item->SetActive(true);
            return *item.Get();
        }
    if (!_referenceItem)
        throw InvalidOperationException("The pool has no template to copy");
    const auto copy = Platform::Node::Clone(_referenceItem->GetNode(), parent);
    if (!parent)
        copy->SetPosition({0, 0, 0});
    auto* item = copy->Get<MonoPoolableItem>();
    if (!item)
        throw InvalidOperationException("The pool's template lost its item in the copy");
    _poolableItems.emplace_back(item);
    item->SetActive(true);
    return *item;
}

void MonoPoolableController::Dispose()
{
    for (const auto& item : _poolableItems)
        if (item)
            item->GetNode().Destroy();
    _poolableItems.clear();
}

} // namespace Quadrel::Engine
