#pragma once

#include "Core/Preferences/PrefValue.h"
#include "Runtime/Exception.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

QUADREL_EXCEPTION(SerializationException, Exception);

/// Resolves the class that a preferences stream names to the codec of a class this program knows. It never makes a
/// type from a name: only registered codecs of the game's library or of the platform's core library resolve, and
/// everything else is refused.
class BinarySerializationBinder
{
public:
    /// The codec of `typeName` from `assemblyName`; throws `SerializationException` when the program has none.
    static const PrefCodec& BindToType(std::string_view assemblyName, std::string_view typeName);
    /// Names are written as they are.
    static void BindToName(std::string& assemblyName, std::string& typeName)
    {
        (void)assemblyName;
        (void)typeName;
    }
};

} // namespace Quadrel::Core
