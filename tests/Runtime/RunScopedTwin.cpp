#include "Runtime/MainLoop.h"

#include <string>

namespace {

/// Named like a state of TaskTests.cpp's own anonymous namespace, and a type of its own.
struct TwinState
{
    std::string Text = "twin";
};

} // namespace

std::string& TwinStateText()
{
    return Runtime::RunScoped<TwinState>().Text;
}
