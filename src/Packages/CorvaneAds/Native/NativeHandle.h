#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class JavaObject;
}

namespace Corvane::Ads {

/// One object of the native ads SDK: the object when the game holds it, and its Java hash code, by which callbacks
/// name it. Two equalities matter and neither is `==`: `SameObject` compares the objects, `Equals` and the maps keyed
/// by `Hash` compare hash codes, so that a callback's handle (hash only) finds the handle stored at creation.
class NativeHandle
{
public:
    NativeHandle() = default;
    /// Asks the object for its hash code at once; an empty object gives hash 0.
    explicit NativeHandle(std::shared_ptr<Platform::JavaObject> object);

    /// No object, hash 0.
    static const NativeHandle& Zero();
    /// The handle that a callback names: no object, the hash read as a signed 32-bit decimal (none gives 0).
    /// Throws `FormatException` for any other text.
    static NativeHandle CreateWithNativeMessage(const std::optional<std::string>& text);

    bool HasObject() const { return _object != nullptr; }
    const std::shared_ptr<Platform::JavaObject>& NativeObject() const { return _object; }
    std::int32_t Hash() const { return _hash; }

    bool SameObject(const NativeHandle& other) const { return _object == other._object; }
    bool Equals(const NativeHandle& other) const { return _hash == other._hash; }

private:
    std::shared_ptr<Platform::JavaObject> _object;
    std::int32_t _hash = 0;
};

} // namespace Corvane::Ads
