#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector2.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

class QQmlComponent;

namespace Platform {

/// What Qt Quick draws for a node: one item, placed each frame by the node's transform in the global drawing order.
///
/// A node with a rectangle gets an item of the rectangle's size, in the node's units (canvas units on a canvas).
/// Any other node gets an item of `PixelSize`, centred on the node, at 100 pixels to a world unit. The component
/// owns the item and deletes it with itself. The item's own position, scale and rotation are the scene's to set;
/// what lies inside it is Qt's. While its node is not drawn the item is hidden and out of the window, with no parent
/// item: it keeps what it holds, a field its text and focus, and is still found where it was last placed.
class Visual final : public Component
{
public:
    static constexpr float PixelsPerUnit = 100;

    /// Takes ownership of `item`. With `prototype`, copies of the node make their item from it.
    explicit Visual(QQuickItem* item, std::shared_ptr<QQmlComponent> prototype = nullptr);
    ~Visual() override;

    QQuickItem* Item() const { return _item; }
    /// The size of the art of a world object; ignored for a node with a rectangle.
    Vector2 PixelSize{136, 184};
    /// Pointer events over this node go to Qt, for text fields and the like, instead of the scene.
    bool PassPointerToQt = false;

    std::shared_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _item;
    std::shared_ptr<QQmlComponent> _prototype;
};

} // namespace Platform
