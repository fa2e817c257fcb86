/*
 * Checks that a class name from a stream is bound to its codec only when both the class and its
 * assembly are accepted, and that a refusal throws an error naming the two.
 */
#include "Core/Preferences/BinarySerializationBinder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quadrel::Core;

namespace {

enum class BoundKind : std::int32_t { First = 0 };

constexpr std::string_view CoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

} // namespace

TEST(BinarySerializationBinderTest, BindsOnlyRegisteredClassesOfTheGameOrCoreLibrary)
{
    PrefCodecs::RegisterEnum<BoundKind>("Quadrel.Core.BoundKind");
    EXPECT_EQ(BinarySerializationBinder::BindToType(PrefCodecs::GameLibrary, "Quadrel.Core.BoundKind").Type,
              typeid(BoundKind));
    const auto textList = PrefCodecs::FindByType(typeid(std::vector<std::string>));
    ASSERT_NE(textList, nullptr);
    // Compares addresses: the binder hands out the registered codec itself and not a copy.
    EXPECT_EQ(&BinarySerializationBinder::BindToType(CoreLibrary, textList->ClassName), textList);

    struct Refused
    {
        std::string_view Assembly;
        std::string_view Type;
    };
    // Each case breaks one condition: an unregistered class in the game library, a registered
    // class under a foreign library, and a library whose name merely starts like mscorlib, which a
    // plain prefix comparison would let through.
    for (const auto& [assembly, type] : std::vector<Refused>{
             {PrefCodecs::GameLibrary, "System.Diagnostics.Process"},
             {"Evil, Version=1.0.0.0", "Quadrel.Core.BoundKind"},
             {"mscorlibX, Version=4.0.0.0", textList->ClassName},
         }) {
        // Caught by hand because the text of the error is checked as well as its type.
        try {
            BinarySerializationBinder::BindToType(assembly, type);
            ADD_FAILURE() << type << " from " << assembly << " was bound";
        } catch (const SerializationException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Type " + std::string(type) + " from assembly " + std::string(assembly) + " could not be bound.");
        }
    }
}
