/*
 * Keeps log files as a single AES-CBC stream that can grow without being re-encrypted from the
 * start. An append decrypts the last block, adds the new text to its plain bytes and writes the
 * result over that block. This works because CBC chains each block only to the cipher block before
 * it. Reading decrypts the whole file from the configured initialization vector, so every append
 * to a file must use the same key and vector.
 */
#include "Packages/KvrLogging/EncryptedFileWriter.h"

#include "Packages/KvrLogging/LogFileUtil.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Storage/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kvr::Logging {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t BlockSize = 16;

// Loops because pwrite may store fewer bytes than asked. An interrupted call is repeated, while a
// result of zero counts as a failure and so cannot loop forever.
void WriteAll(int descriptor, std::string_view bytes, std::int64_t offset, const fs::path& file)
{
    while (!bytes.empty()) {
        const auto written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw Runtime::IoException(ErrnoText("Cannot write", file));
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
}

// Returns exactly 16 bytes or throws. Short reads are continued, and reaching the end of the file
// early is an error.
std::string ReadBlock(int descriptor, std::int64_t offset, const fs::path& file)
{
    std::string block(BlockSize, '\0');
    std::size_t done = 0;
    while (done < block.size()) {
        const auto read =
            ::pread(descriptor, block.data() + done, block.size() - done, offset + static_cast<std::int64_t>(done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            throw Runtime::IoException(ErrnoText("Cannot read", file));
        done += static_cast<std::size_t>(read);
    }
    return block;
}

/// Closes a descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    // Not copyable, since two owners would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        // A failed open leaves a negative value, which must not be closed.
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

void EncryptedFileWriter::AppendStringToFile(const fs::path& fileName, std::string_view plainText, std::string_view key,
                                             std::string_view vector)
{
    // Opened for reading as well as writing, because the last block is read back, and without
    // truncation, because the earlier blocks stay in place.
    const Descriptor file(::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        throw Runtime::IoException(ErrnoText("Cannot open", fileName));
    const auto length = FileSize(file.Get(), fileName);
    // The caller's vector applies while the file has at most one block; after that the preceding
    // cipher block takes its place.
    std::string iv(vector);
    std::string plain;
    std::int64_t offset = 0;
    if (length > 0) {
        // Padded CBC output is always a whole number of 16-byte blocks, so any other length means
        // an incomplete write or foreign data.
        if (length % BlockSize != 0)
            throw LogFileDamagedException("The log file " + fileName.string() + " is cut off");
        // With 48 bytes on disk, bytes 16 to 31 serve as the vector, bytes 32 to 47 are decrypted,
        // and writing restarts at offset 32. With 16 bytes, the caller's vector is kept and
        // writing restarts at 0.
        if (length >= 2 * BlockSize)
            iv = ReadBlock(file.Get(), length - 2 * BlockSize, fileName);
        try {
            plain = Platform::AesCbcDecrypt(key, iv, ReadBlock(file.Get(), length - BlockSize, fileName));
        } catch (const Platform::CryptoException&) {
            throw LogFileDamagedException("The last block of the log file " + fileName.string() + " does not decrypt");
        }
        offset = length - BlockSize;
    }
    plain.append(plainText).append("\n");
    // Padding makes the new cipher text at least one block long, so it fully covers the old last
    // block and the file needs no truncation. If that block held 5 bytes, 10 more and the line
    // feed make 16, which encrypt to 32 bytes.
    WriteAll(file.Get(), Platform::AesCbcEncrypt(key, iv, plain), offset, fileName);
}

std::string EncryptedFileWriter::ReadStringFromFile(const fs::path& fileName, std::string_view key,
                                                    std::string_view vector)
{
    const auto cipher = Platform::ReadFile(fileName);
    // An empty file holds no padding block to decrypt, so it is read as empty text.
    return cipher.empty() ? std::string{} : Platform::AesCbcDecrypt(key, vector, cipher);
}

void EncryptedFileWriter::WriteStringToFile(const fs::path& fileName, std::string_view plainText, std::string_view key,
                                            std::string_view vector)
{
    const Descriptor file(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        throw Runtime::IoException(ErrnoText("Cannot open", fileName));
    WriteAll(file.Get(), Platform::AesCbcEncrypt(key, vector, plainText), 0, fileName);
}

void EncryptedFileWriter::WriteToStream(std::string_view message)
{
    // The password must be configured before this writer is used: it is dereferenced without a
    // check.
    const auto& key = *Config().EncryptionPassword;
    try {
        AppendStringToFile(LogFilePath(), message, key, Config().InitializationVector);
    } catch (const LogFileDamagedException&) {
        // A damaged file would refuse every later batch too: continue in a new file instead.
        GenerateLogFile();
        // The path is asked for again so that the retry follows the newly generated file. A
        // failure here is passed on to the caller.
        AppendStringToFile(LogFilePath(), message, key, Config().InitializationVector);
    }
}

std::string EncryptedFileWriter::ReadDayRotationStrategyLogs()
{
    std::string logs;
    for (const auto& file : FilesWithPrefix(Config().Path, Config().LogPrefix)) {
        // Caught per file, so one unreadable log adds a note in its place and the remaining files
        // are still read.
        try {
            logs += ReadStringFromFile(file, *Config().EncryptionPassword, Config().InitializationVector);
        } catch (...) {
            logs += "\n\nCould not read from file" + FailureText();
        }
    }
    return logs;
}

} // namespace Kvr::Logging
