#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Core {

/// What can write JSON value by value: the streaming writer and the fragments built with it.
class IJsonWriter
{
public:
    virtual ~IJsonWriter() = default;

    virtual void WriteNull() = 0;
    virtual void Write(bool value) = 0;
    virtual void Write(int value) = 0;
    virtual void Write(std::int64_t value) = 0;
    virtual void Write(float value) = 0;
    virtual void Write(double value) = 0;
    virtual void Write(std::string_view value) = 0;
    void Write(const char* value) { Write(std::string_view(value)); }
    /// Copies JSON text that was serialised elsewhere, checking it unless `validate` is false. It may also stand
    /// where a key is due, as members without their braces.
    virtual void WriteSerialized(std::string_view text, bool validate = true) = 0;

    virtual void ArrayBegin() = 0;
    virtual void ArrayEnd() = 0;
    virtual void ObjectBegin() = 0;
    virtual void ObjectEnd() = 0;
    virtual void ObjectKey(std::string_view key) = 0;

    void PutNull(std::string_view key)
    {
        ObjectKey(key);
        WriteNull();
    }
    template <class T> void Put(std::string_view key, const T& value)
    {
        ObjectKey(key);
        Write(value);
    }
    void PutSerialized(std::string_view key, std::string_view text)
    {
        ObjectKey(key);
        WriteSerialized(text);
    }
};

} // namespace Corvane::Core
