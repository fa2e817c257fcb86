/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "Support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder()
{
    // `mkdtemp` replaces the X's in this buffer, which afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "quadrel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
