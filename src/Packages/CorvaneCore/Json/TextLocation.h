#pragma once

#include "Packages/CorvaneCore/Json/JsonString.h"

#include "Runtime/Exception.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// Where in a text something went wrong: line and column from 0, and an excerpt with a caret.
struct TextLocation
{
    std::string Text;
    std::size_t Position = 0;
    std::size_t Column = 0;
    std::size_t Line = 0;
    std::string Context;

    static TextLocation Create(std::string_view text, std::size_t offset, std::size_t position,
                               std::size_t contextSize);

    /// "(column,line) context"
    std::string ToString() const;
};

class ParseException : public Runtime::Exception
{
public:
    ParseException(std::string message, TextLocation location, std::string lastToken) :
        Exception(std::move(message)), Location(std::move(location)), LastToken(std::move(lastToken))
    {}

    TextLocation Location;
    /// The source text of the token being read.
    std::string LastToken;
};

} // namespace Corvane::Core
