#pragma once

#include "tests/Support/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <vector>

/// While it lives, the process works in a fresh empty folder, so that a test sees what code wrote relative to the
/// working folder; the folder the process worked in before is restored when it goes.
class EmptyWorkingFolder
{
public:
    EmptyWorkingFolder() : _before(std::filesystem::current_path()) { std::filesystem::current_path(_folder.Path()); }
    ~EmptyWorkingFolder() { std::filesystem::current_path(_before); }
    EmptyWorkingFolder(const EmptyWorkingFolder&) = delete;
    EmptyWorkingFolder& operator=(const EmptyWorkingFolder&) = delete;

    /// Every file and folder written into it so far, relative to it.
    std::vector<std::string> Written() const
    {
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
            written.push_back(std::filesystem::relative(entry.path(), _folder.Path()).string());
        return written;
    }

private:
    TemporaryFolder _folder;
    std::filesystem::path _before;
};
