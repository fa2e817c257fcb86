#pragma once

#include "Packages/CorvaneCore/Json/IJsonWriter.h"
#include "Packages/CorvaneCore/Json/JsonWriter.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// A piece of JSON built with a `JsonWriter`, embeddable into other JSON as it stands. It may hold members without
/// their braces, when whoever built it opened no object.
class JsonFragment final : public IJsonWriter
{
public:
    explicit JsonFragment(bool prettyPrint = false) : _writer(_text, prettyPrint) { _text.reserve(64); }
    /// Checks and copies serialised JSON; an absent or empty text makes an empty fragment.
    explicit JsonFragment(std::optional<std::string_view> json) : JsonFragment(false)
    {
        if (json)
            _writer.WriteSerialized(*json);
    }
    /// A literal is JSON text, not a flag.
    explicit JsonFragment(const char* json) : JsonFragment(std::optional<std::string_view>(json)) {}
    JsonFragment(const JsonFragment& other) : _text(other._text), _writer(other._writer, _text) {}
    JsonFragment& operator=(const JsonFragment& other)
    {
        _text = other._text;
        _writer = JsonWriter(other._writer, _text);
        return *this;
    }

    using IJsonWriter::Write;
    void WriteNull() override { _writer.WriteNull(); }
    void Write(bool value) override { _writer.Write(value); }
    void Write(int value) override { _writer.Write(value); }
    void Write(std::int64_t value) override { _writer.Write(value); }
    void Write(float value) override { _writer.Write(value); }
    void Write(double value) override { _writer.Write(value); }
    void Write(std::string_view value) override { _writer.Write(value); }
    void WriteSerialized(std::string_view text, bool validate = true) override
    {
        _writer.WriteSerialized(text, validate);
    }
    void ArrayBegin() override { _writer.ArrayBegin(); }
    void ArrayEnd() override { _writer.ArrayEnd(); }
    void ObjectBegin() override { _writer.ObjectBegin(); }
    void ObjectEnd() override { _writer.ObjectEnd(); }
    void ObjectKey(std::string_view key) override { _writer.ObjectKey(key); }

    /// Embeds another fragment's text unchecked.
    void Write(const JsonFragment& fragment) { _writer.WriteSerialized(fragment._text, false); }
    void Put(std::string_view key, const JsonFragment& fragment)
    {
        ObjectKey(key);
        Write(fragment);
    }
    using IJsonWriter::Put;

    void WriteTo(std::string& builder) const { builder += _text; }
    const std::string& ToString() const { return _text; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(_text); }
    bool operator==(const JsonFragment& other) const { return _text == other._text; }

private:
    std::string _text;
    JsonWriter _writer;
};

} // namespace Corvane::Core
