/*
 * Gives derived views access to their node's local position, scale and rotation. Initialize must
 * run first, as ObjectPositioner does in Awake: without a node the getters return neutral values
 * and the setters do nothing.
 */
#include "Core/View/Concrete/ObjectView.h"

#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

using Platform::Node;

void ObjectView::Initialize()
{
    _transform = &GetNode();
    _initialized = true;
}

Platform::Vector3 ObjectView::LocalPosition() const
{
    return _transform ? _transform->LocalPosition() : Platform::Vector3{};
}

void ObjectView::SetLocalPosition(Platform::Vector3 position)
{
    if (_transform)
        _transform->SetLocalPosition(position);
}

Platform::Vector3 ObjectView::LocalScale() const
{
    // The fallback is a scale of one, not zero, so a size multiplied by it stays unchanged.
    return _transform ? _transform->LocalScale() : Platform::Vector3{1, 1, 1};
}

void ObjectView::SetLocalScale(Platform::Vector3 scale)
{
    if (_transform)
        _transform->SetLocalScale(scale);
}

float ObjectView::Rotation() const
{
    return _transform ? _transform->Rotation() : 0;
}

void ObjectView::SetRotation(float degrees)
{
    if (_transform)
        _transform->SetRotation(degrees);
}

} // namespace Quadrel::Core
