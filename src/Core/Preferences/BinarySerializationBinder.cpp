/*
 * Finds the registered codec for a library and class name. BindToType checks the library first and
 * then looks up the class by its name alone; a foreign library and an unknown class end in the
 * same logged exception.
 */
#include "Core/Preferences/BinarySerializationBinder.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

namespace {

/// The platform's core library, whose classes (the generic lists and maps) carry its name in generic arguments.
constexpr std::string_view CoreLibraryName = "mscorlib";

bool IsKnownLibrary(std::string_view assemblyName)
{
    if (assemblyName == PrefCodecs::GameLibrary)
        return true;
    // The name must stand alone or be followed directly by a comma: "mscorlib, Version=4" passes,
    // "mscorlibX" does not. The game's library above has to match exactly.
    return assemblyName == CoreLibraryName ||
           (assemblyName.starts_with(CoreLibraryName) && assemblyName.substr(CoreLibraryName.size()).starts_with(","));
}

} // namespace

const PrefCodec& BinarySerializationBinder::BindToType(std::string_view assemblyName, std::string_view typeName)
{
    const std::string qualified = std::string(typeName) + ", " + std::string(assemblyName);
    if (IsKnownLibrary(assemblyName)) {
        if (const auto* codec = PrefCodecs::FindByName(typeName)) {
            Logger::Debug("[BinarySerializationBinder]::BindToType: Type = " + qualified);
            return *codec;
        }
    }
    const std::string failure =
        "Type " + std::string(typeName) + " from assembly " + std::string(assemblyName) + " could not be bound.";
    Logger::Error("[BinarySerializationBinder]:: " + failure);
    throw SerializationException(failure);
}

} // namespace Quadrel::Core
