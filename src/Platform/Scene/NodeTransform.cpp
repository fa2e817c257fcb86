/*
 * Computes where a node lies in the world and how large its rectangle is. Setters store local
 * values and call Changed or Resized, which forget the cached world transform; the next read
 * rebuilds it through ComputeWorld, parents first. For a node with a rectangle, the local position
 * is derived from its anchors and the parent's rectangle, so a change in the parent moves or
 * resizes the nodes below.
 */
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <cmath>
#include <numbers>

// The transform and rectangle of a node.

namespace Platform {
namespace {

// Gives 0 on a flattened axis instead of an infinity.
float Divide(float value, float by)
{
    return by == 0 ? 0 : value / by;
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

// True when exactly one axis is mirrored. Two negative scales amount to a half turn and keep the
// sense of rotation.
bool Flips(Vector3 scale)
{
    return (scale.X < 0) != (scale.Y < 0);
}

} // namespace

Vector3 Node::LocalPosition() const
{
    if (!_rect)
        return _position;
    return {AnchorReference() + _rect->AnchoredPosition, _position.Z};
}

void Node::SetLocalPosition(Vector3 position)
{
    if (_rect)
        _rect->AnchoredPosition = position.XY() - AnchorReference();
    // Stored for a rectangle too, since its z is still read from here.
    _position = position;
    Changed();
}

Vector3 Node::Position() const
{
    // Must come first, because it also brings _worldZ up to date.
    const Affine2& world = LocalToWorld();
    return {world.E, world.F, _worldZ};
}

void Node::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetLocalRotation(float degrees)
{
    _rotation = degrees;
    Changed();
}

float Node::Rotation() const
{
    if (!_parent)
        return _rotation;
    // A mirrored parent reverses the sense of the turn: a local 10 under a mirrored parent at 30
    // gives 20. SetRotation undoes this with the same test.
    return _parent->Rotation() + (Flips(_parent->LossyScale()) ? -_rotation : _rotation);
}

void Node::SetRotation(float degrees)
{
    if (!_parent)
        return SetLocalRotation(degrees);
    const float local = degrees - _parent->Rotation();
    SetLocalRotation(Flips(_parent->LossyScale()) ? -local : local);
}

void Node::SetLocalScale(Vector3 scale)
{
    _scale = scale;
    Changed();
}

// Ignores rotation: a child turned by 90 under a parent scaled (2, 1) reports (2, 1), though it is
// stretched along its own y.
Vector3 Node::LossyScale() const
{
    return _parent ? _parent->LossyScale() * _scale : _scale;
}

const Affine2& Node::LocalToWorld() const
{
    if (!_worldKnown)
        ComputeWorld();
    return _world;
}

void Node::ComputeWorld() const
{
    const Vector3 local = LocalPosition();
    const Affine2 own = Affine2::Compose(local.XY(), _rotation, _scale.XY());
    if (_parent) {
        // This call also refreshes the parent's z values used below, and leaves the ancestors
        // known, as the cache requires.
        _world = _parent->LocalToWorld() * own;
        // With a parent at z 1 and z scale 2, a local z of 3 lands at 7.
        _worldZ = _parent->_worldZ + _parent->_worldZScale * local.Z;
        _worldZScale = _parent->_worldZScale * _scale.Z;
    } else {
        _world = own;
        _worldZ = local.Z;
        _worldZScale = _scale.Z;
    }
    _worldKnown = true;
}

Vector3 Node::TransformPoint(Vector3 local) const
{
    const Affine2& world = LocalToWorld();
    return {world.Map(local.XY()), _worldZ + _worldZScale * local.Z};
}

Vector3 Node::InverseTransformPoint(Vector3 world) const
{
    // Undone one level at a time, so that a flattened level loses only its own axis.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 offset = inParent - LocalPosition();
    // Undoes Compose in reverse order: offset, turn, scale. With position (1, 0), rotation 90 and
    // scale 2, the point (1, 4) becomes (0, 4), then (4, 0), then (2, 0).
    const double radians = -_rotation * std::numbers::pi / 180;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const Vector2 turned{cosine * offset.X - sine * offset.Y, sine * offset.X + cosine * offset.Y};
    return {Divide(turned.X, _scale.X), Divide(turned.Y, _scale.Y), Divide(offset.Z, _scale.Z)};
}

RectLayout& Node::MakeRect()
{
    if (!_rect) {
        _rect.emplace();
        _rect->AnchoredPosition = _position.XY();
        Resized();
    }
    // Writing through this reference does not forget the cached transform; the setters here call
    // Changed or Resized afterwards.
    return *_rect;
}

const RectLayout& Node::Layout() const
{
    static const RectLayout none;
    return _rect ? *_rect : none;
}

void Node::SetLayout(const RectLayout& layout)
{
    _rect = layout;
    Resized();
}

void Node::SetAnchors(Vector2 min, Vector2 max)
{
    MakeRect();
    _rect->AnchorMin = min;
    _rect->AnchorMax = max;
    Resized();
}

void Node::SetPivot(Vector2 pivot)
{
    MakeRect().Pivot = pivot;
    // The size does not depend on the pivot, so this counts as a move and not as a resize.
    Changed();
}

void Node::SetAnchoredPosition(Vector2 position)
{
    MakeRect().AnchoredPosition = position;
    Changed();
}

void Node::SetSizeDelta(Vector2 size)
{
    MakeRect().SizeDelta = size;
    Resized();
}

void Node::SetSize(Vector2 size)
{
    MakeRect();
    const Rect parent = ParentRect();
    // Solves Size for SizeDelta: anchors 0 and 1 in a parent 400 wide need -100 to give 300. The
    // result holds for the parent's present size; a stretched node still follows later changes.
    _rect->SizeDelta = {size.X - (_rect->AnchorMax.X - _rect->AnchorMin.X) * parent.Width,
                        size.Y - (_rect->AnchorMax.Y - _rect->AnchorMin.Y) * parent.Height};
    Resized();
}

Vector2 Node::Size() const
{
    if (!_rect)
        return {};
    const Rect parent = ParentRect();
    return {(_rect->AnchorMax.X - _rect->AnchorMin.X) * parent.Width + _rect->SizeDelta.X,
            (_rect->AnchorMax.Y - _rect->AnchorMin.Y) * parent.Height + _rect->SizeDelta.Y};
}

Rect Node::LocalRect() const
{
    if (!_rect)
        return {};
    const Vector2 size = Size();
    // With a pivot of 0.5 and a width of 100, the left edge is at -50.
    return {-_rect->Pivot.X * size.X, -_rect->Pivot.Y * size.Y, size.X, size.Y};
}

bool Node::ContainsScreenPoint(Vector2 screen) const
{
    const Vector3 world = Scene::Current().MainCamera().ScreenToWorld(screen);
    const Affine2& toWorld = LocalToWorld();
    // Inverted would return the identity here and test the wrong point, so a flattened node
    // contains nothing.
    if (!toWorld.IsInvertible())
        return false;
    return LocalRect().Contains(toWorld.Inverted().Map(world.XY()));
}

Rect Node::ParentRect() const
{
    return _parent ? _parent->LocalRect() : Rect{};
}

// The point in the parent's space from which the anchored position is measured. For a parent from
// -200 to 200, anchors 0.25 and 0.75 lie at -100 and 100; a pivot of 0.5 picks 0, a pivot of 0
// picks -100.
Vector2 Node::AnchorReference() const
{
    if (!_rect)
        return {};
    const Rect parent = ParentRect();
    const Vector2 min{parent.X + _rect->AnchorMin.X * parent.Width, parent.Y + _rect->AnchorMin.Y * parent.Height};
    const Vector2 max{parent.X + _rect->AnchorMax.X * parent.Width, parent.Y + _rect->AnchorMax.Y * parent.Height};
    return {Lerp(min.X, max.X, _rect->Pivot.X), Lerp(min.Y, max.Y, _rect->Pivot.Y)};
}

} // namespace Platform
