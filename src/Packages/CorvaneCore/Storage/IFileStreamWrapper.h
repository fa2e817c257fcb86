#pragma once

#include "Runtime/IDisposable.h"

#include <iosfwd>

namespace Corvane::Core {

enum class FileMode { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };

/// An open file. Disposing it closes it.
class IFileStreamWrapper : public IDisposable
{
public:
    virtual void Flush(bool toDisk) = 0;
    virtual std::iostream& Stream() = 0;
};

} // namespace Corvane::Core
