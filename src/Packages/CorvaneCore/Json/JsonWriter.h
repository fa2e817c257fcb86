#pragma once

#include "Packages/CorvaneCore/Json/IJsonWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Core {

/// A streaming JSON writer into a text, with checks of nesting and keys and optional pretty printing. Misuse throws
/// `InvalidOperationException`; serialised text that is not JSON throws `ArgumentException`.
class JsonWriter final : public IJsonWriter
{
public:
    enum class GroupType { Array = 0, Object = 1 };

    explicit JsonWriter(std::string& out, bool prettyPrint = false) : PrettyPrint(prettyPrint), _out(&out) {}
    /// The state of `other`, writing into `out`.
    JsonWriter(const JsonWriter& other, std::string& out) : JsonWriter(other) { _out = &out; }

    using IJsonWriter::Write;
    void WriteNull() override;
    void Write(bool value) override;
    void Write(int value) override;
    void Write(std::int64_t value) override;
    void Write(float value) override;
    void Write(double value) override;
    void Write(std::string_view value) override;
    void WriteSerialized(std::string_view text, bool validate = true) override;

    void ArrayBegin() override;
    void ArrayEnd() override;
    void ObjectBegin() override;
    void ObjectEnd() override;
    void ObjectKey(std::string_view key) override;

private:
    JsonWriter(const JsonWriter&) = default;

public:
    JsonWriter& operator=(const JsonWriter&) = default;

private:
    void BeforeValue();
    void AfterValue();
    void Push(GroupType type);
    void Pop(GroupType type);
    void NewLine(std::size_t depth);
    void CopyValidated(std::string_view text);

public:
    bool PrettyPrint;
    /// The indent of one level.
    std::string TabString = "\t";

private:
    std::string* _out;
    bool _comma = false;
    std::vector<GroupType> _groups;
    bool _objectKeyWritten = false;
};

} // namespace Corvane::Core
