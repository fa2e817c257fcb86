#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The base of table objects in the world: tiles, racks, stacks, the draw pile and the seats.
class ObjectView : public BaseView
{
public:
    virtual void Initialize();
    bool IsInitialized() const { return _initialized; }

    Platform::Vector3 LocalPosition() const;
    void SetLocalPosition(Platform::Vector3 position);
    Platform::Vector3 LocalScale() const;
    void SetLocalScale(Platform::Vector3 scale);
    /// Degrees about z, in the world.
    float Rotation() const;
    void SetRotation(float degrees);
    Platform::Node* Transform() const { return _transform.Get(); }

private:
    Handle<Platform::Node> _transform;
    bool _initialized = false;
};

} // namespace Quadrel::Core
