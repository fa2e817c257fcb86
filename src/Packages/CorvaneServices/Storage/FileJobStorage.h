#pragma once

#include "Packages/CorvaneServices/Storage/IBatchedJobStorage.h"
#include "Packages/CorvaneServices/Storage/IJobSerializer.h"
#include "Packages/CorvaneServices/Storage/JobLines.h"

#include "Packages/CorvaneCore/Batching/BatcherSettings.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Storage/FileSystem.h"
#include "Packages/CorvaneCore/Storage/IFileStreamWrapper.h"
#include "Packages/CorvaneCore/Storage/IFileSystem.h"
#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"

#include "Runtime/Format.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <istream>
#include <map>
#include <mutex>
#include <system_error>

namespace Corvane::Services {

/// The job storage on files: each batch is a text file of one line per job ("<prefix><id>.txt") in a directory
/// of its own. All file work runs on a serial I/O queue of the storage's own, so the owner's thread never waits for
/// the disk; what concerns the owner (jobs found at start, a full disk) is raised on the main thread.
///
/// Every file operation of every storage of one job type holds one writer lock, and at most one live storage owns a
/// directory: a new one disposes the old. The state of the open batch file belongs to the I/O queue alone, under
/// that lock; the owner's thread keeps only the id of the batch it fills.
template <class T> class FileJobStorage final : public IBatchedJobStorage<T>
{
public:
    using Serializer = IJobSerializer<T>;

    FileJobStorage(std::shared_ptr<Core::ThreadDispatcherBase> mainThreadDispatcher, std::string jobPath,
                   std::string directory, std::string fileName, std::shared_ptr<Core::BatcherSettings> batcherSettings,
                   std::shared_ptr<Serializer> serializer,
                   std::shared_ptr<Core::SingleThreadDispatcher> ioQueue = nullptr,
                   std::shared_ptr<Core::IFileSystem> fileSystem = nullptr);
    ~FileJobStorage() override { Close(); }

    bool IsDisposed() const override { return _closing.load(); }
    /// Jobs accepted whose write has not run yet.
    int QueuedCount() const { return _queued.load(); }

    void Init() override;
    void Store(T job) override;
    int BeginBatch() override;
    void EndBatch(int batchId) override;
    /// Refuses further calls, lets every task already queued finish (accepted jobs are written, ended batches
    /// deleted), then closes the batch file; an empty current batch is deleted, and the directory with it when
    /// nothing is left in it.
    void Dispose() override { Close(); }

    /// The file of a batch.
    std::string BatchFile(int batchId) const { return _path + "/" + _fileName + std::to_string(batchId) + ".txt"; }

private:
    struct Shared
    {
        std::recursive_mutex RegistryLock;
        std::mutex WriterLock;
        std::map<std::string, std::weak_ptr<FileJobStorage>> Instances;
    };
    /// One set for each job type.
    static Shared& SharedState()
    {
        static Shared shared;
        return shared;
    }

    bool IsConfigured() const { return _ioQueue != nullptr; }
    void Queue(Action task) { _ioQueue->Invoke(std::move(task)); }
    void Close();

    // On the I/O queue.
    void LoadJobs();
    void LoadFile(const std::string& file, bool kept);
    void OpenStream(int batchId);
    void WriteCall(const T& job);
    void SwitchToNewBatch(int batchId);
    void DeleteBatch(int batchId);
    void DeleteFileCounted(const std::string& file);
    void CloseCurrentStream();
    void OnOutputException(const std::exception_ptr& failure, int batchId, const std::optional<T>& job);
    void WriteLine(const std::string& text);
    template <class Args, class Event> void RaiseOnMainThread(Event& event, Args args);

    std::shared_ptr<Core::ThreadDispatcherBase> _mainThreadDispatcher;
    std::shared_ptr<Core::SingleThreadDispatcher> _ioQueue;
    std::shared_ptr<Core::BatcherSettings> _settings;
    std::shared_ptr<Serializer> _serializer;
    std::shared_ptr<Core::IFileSystem> _fileSystem;
    std::string _jobPath;
    std::string _path;
    std::string _fileName;

    // The owner's thread.
    bool _initialized = false;
    int _currentBatchId = 0;
    std::atomic<bool> _closing = false;
    std::atomic<int> _queued = 0;

    // The I/O queue, under the writer lock.
    std::atomic<bool> _disposed = false;
    std::unique_ptr<Core::IFileStreamWrapper> _stream;
    int _openBatchId = -1;
    bool _openBatchEmpty = true;
    bool _disableCallsForBatch = false;
    std::int64_t _usedStorage = 0;
};

template <class T>
FileJobStorage<T>::FileJobStorage(std::shared_ptr<Core::ThreadDispatcherBase> mainThreadDispatcher, std::string jobPath,
                                  std::string directory, std::string fileName,
                                  std::shared_ptr<Core::BatcherSettings> batcherSettings,
                                  std::shared_ptr<Serializer> serializer,
                                  std::shared_ptr<Core::SingleThreadDispatcher> ioQueue,
                                  std::shared_ptr<Core::IFileSystem> fileSystem)
{
    Core::MultiPreconditions checks;
    checks.NotNull(mainThreadDispatcher, "mainThreadDispatcher");
    checks.NotNullOrEmpty(directory, "!string.IsNullOrEmpty(path)");
    checks.NotNullOrEmpty(fileName, "!string.IsNullOrEmpty(fileName)");
    checks.NotNull(batcherSettings, "batcherSettings");
    checks.NotNull(serializer, "serializer");
    if (!checks.IsSuccessful())
        return;
    _mainThreadDispatcher = std::move(mainThreadDispatcher);
    _settings = std::move(batcherSettings);
    // Only writes are bounded (by `MaxQueuedJobs`, in `Store`): a dropped switch or deletion would put later jobs
    // into a delivered batch's file or leave a delivered batch on disk.
    _ioQueue = ioQueue ? std::move(ioQueue) : New<Core::SingleThreadDispatcher>(INT_MAX);
    _jobPath = std::move(jobPath);
    _path = directory + "/" + _jobPath;
    _fileName = std::move(fileName);
    _serializer = std::move(serializer);
    _fileSystem =
        fileSystem ? std::move(fileSystem) : std::static_pointer_cast<Core::IFileSystem>(New<Core::FileSystem>());

    Shared& shared = SharedState();
    const std::lock_guard lock(shared.RegistryLock);
    if (const auto found = shared.Instances.find(_path); found != shared.Instances.end())
        if (const auto older = found->second.lock())
            older->Dispose();
    shared.Instances[_path] = std::static_pointer_cast<FileJobStorage>(Self(this));
}

template <class T> void FileJobStorage<T>::Init()
{
    if (!Core::Preconditions::True(IsConfigured() && !_initialized && !_closing, "!initialized && !disposed"))
        return;
    _initialized = true;
    Queue([this] { LoadJobs(); });
    Queue([this] { OpenStream(0); });
}

template <class T> void FileJobStorage<T>::Store(T job)
{
    const bool present =
        static_cast<bool>(Core::Preconditions::False(Detail::IsDefaultJob(job), "!job.Equals(default(TJob))"));
    const bool open =
        static_cast<bool>(Core::Preconditions::True(_initialized && !_closing, "initialized && !disposed"));
    if (!present || !open)
        return;
    // A job beyond the queue's bound is not backed up; the owner still sends it.
    if (_queued.load() >= _settings->MaxQueuedJobs)
        return;
    ++_queued;
    Queue([this, job = std::move(job)] {
        WriteCall(job);
        --_queued;
    });
}

template <class T> int FileJobStorage<T>::BeginBatch()
{
    if (!Core::Preconditions::True(_initialized && !_closing, "initialized && !disposed"))
        return 0;
    const int old = _currentBatchId;
    _currentBatchId = Detail::NextBatchId(old, _settings->MaxConcurrentBatches);
    Queue([this, next = _currentBatchId] { SwitchToNewBatch(next); });
    return old;
}

template <class T> void FileJobStorage<T>::EndBatch(int batchId)
{
    if (!Core::Preconditions::True(_initialized && !_closing, "initialized && !disposed"))
        return;
    Queue([this, batchId] { DeleteBatch(batchId); });
}

template <class T> void FileJobStorage<T>::Close()
{
    if (!IsConfigured() || _closing.exchange(true))
        return;
    try {
        _ioQueue->WaitToFinish();
        _disposed = true;
        _ioQueue->Dispose();
        const std::lock_guard lock(SharedState().WriterLock);
        const int openBatch = _openBatchId;
        if (_stream) {
            _stream->Flush(true);
            CloseCurrentStream();
        }
        _disableCallsForBatch = true;
        if (openBatch >= 0 && _openBatchEmpty) {
            _fileSystem->File().Delete(BatchFile(openBatch));
            if (_fileSystem->Directory().Exists(_path) && _fileSystem->Directory().GetFiles(_path).empty())
                _fileSystem->Directory().Delete(_path);
        }
    } catch (...) {
        // What is left on disk is read again at the next start.
    }
    Shared& shared = SharedState();
    const std::lock_guard lock(shared.RegistryLock);
    if (const auto found = shared.Instances.find(_path); found != shared.Instances.end()) {
        const auto owner = found->second.lock();
        if (!owner || owner.get() == this)
            shared.Instances.erase(found);
    }
}

template <class T> void FileJobStorage<T>::LoadJobs()
{
    if (!Core::Preconditions::True(_path.ends_with(_jobPath), "path.EndsWith(jobPath)") || _disposed)
        return;
    const std::lock_guard lock(SharedState().WriterLock);
    std::vector<std::string> files;
    try {
        if (!_fileSystem->Directory().Exists(_path))
            return;
        files = _fileSystem->Directory().GetFiles(_path);
    } catch (...) {
        files.clear();
    }
    _usedStorage = 0;
    const std::string keptSuffix = _fileName + "0.txt";
    for (const std::string& file : files)
        if (file.find("/" + _fileName) != std::string::npos)
            LoadFile(file, file.ends_with(keptSuffix));
}

template <class T> void FileJobStorage<T>::LoadFile(const std::string& file, bool kept)
{
    try {
        std::deque<std::string> window;
        {
            const auto stream = _fileSystem->FileStream(file, Core::FileMode::Open);
            std::string line;
            while (std::getline(stream->Stream(), line)) {
                _usedStorage += static_cast<std::int64_t>(line.size()) + 1;
                if (window.size() >= static_cast<std::size_t>(std::max(_settings->MaxQueuedJobs, 0)))
                    window.pop_front();
                window.push_back(std::move(line));
            }
            stream->Dispose();
        }
        for (const std::string& line : window) {
            // A damaged line ends what can be trusted of the file.
            if (JobLines::ValidateSerializedJobTextLine(line))
                break;
            try {
                const auto [data, additional] = JobLines::Split(line);
                T job = _serializer->Deserialize(data, additional);
                if (this->OnJobLoaded.HasListeners())
                    RaiseOnMainThread(this->OnJobLoaded, JobEventArgs<T>{std::move(job)});
            } catch (...) {
                // Only this line is lost.
            }
        }
        if (!kept)
            DeleteFileCounted(file);
    } catch (...) {
        // The file stays and is read again at the next start.
    }
}

template <class T> void FileJobStorage<T>::OpenStream(int batchId)
{
    if (_disposed)
        return;
    const std::lock_guard lock(SharedState().WriterLock);
    try {
        _fileSystem->Directory().CreateDirectory(_path);
        const std::string file = BatchFile(batchId);
        // Recreating the file gives up what was counted for it.
        if (_fileSystem->File().Exists(file))
            _usedStorage = std::max<std::int64_t>(0, _usedStorage - _fileSystem->File().Size(file));
        _stream = _fileSystem->FileStream(file, Core::FileMode::Create);
        _openBatchId = batchId;
        _openBatchEmpty = true;
        _disableCallsForBatch = false;
    } catch (...) {
        _disableCallsForBatch = true;
        OnOutputException(std::current_exception(), batchId, std::nullopt);
        CloseCurrentStream();
    }
}

template <class T> void FileJobStorage<T>::WriteCall(const T& job)
{
    if (_disposed)
        return;
    const std::lock_guard lock(SharedState().WriterLock);
    if (_disableCallsForBatch || !_stream)
        return;
    try {
        const std::string text = _serializer->Serialize(job);
        if (JobLines::ValidateSerializedJobTextLine(text))
            return;
        const auto size = static_cast<std::int64_t>(text.size()) + 1;
        if (_settings->MaxStorageUsage > 0 && _usedStorage + size > _settings->MaxStorageUsage)
            return;
        WriteLine(text);
        _usedStorage += size;
        _openBatchEmpty = false;
    } catch (...) {
        _disableCallsForBatch = true;
        OnOutputException(std::current_exception(), _openBatchId, job);
    }
}

template <class T> void FileJobStorage<T>::WriteLine(const std::string& text)
{
    std::iostream& stream = _stream->Stream();
    errno = 0;
    stream << text << '\n';
    _stream->Flush(false);
    stream.flush();
    if (!stream) {
        const int error = errno != 0 ? errno : EIO;
        stream.clear();
        throw std::system_error(error, std::generic_category(), "Could not write job to a file for backup");
    }
}

template <class T> void FileJobStorage<T>::SwitchToNewBatch(int batchId)
{
    if (_disposed)
        return;
    {
        const std::lock_guard lock(SharedState().WriterLock);
        try {
            if (_stream)
                _stream->Flush(true);
        } catch (...) {
            OnOutputException(std::current_exception(), _openBatchId, std::nullopt);
        }
        CloseCurrentStream();
    }
    OpenStream(batchId);
}

template <class T> void FileJobStorage<T>::DeleteBatch(int batchId)
{
    if (_disposed)
        return;
    const std::lock_guard lock(SharedState().WriterLock);
    try {
        const std::string file = BatchFile(batchId);
        if (!_fileSystem->File().Exists(file))
            return;
        if (batchId == _openBatchId)
            CloseCurrentStream();
        DeleteFileCounted(file);
    } catch (...) {
        // A batch left on disk is handed back once more at the next start.
    }
}

template <class T> void FileJobStorage<T>::DeleteFileCounted(const std::string& file)
{
    _usedStorage = std::max<std::int64_t>(0, _usedStorage - _fileSystem->File().Size(file));
    _fileSystem->File().Delete(file);
}

template <class T> void FileJobStorage<T>::CloseCurrentStream()
{
    if (_stream) {
        try {
            _stream->Dispose();
        } catch (...) {
            // Closing is best effort: the lines were flushed as they were written.
        }
    }
    _stream.reset();
    _openBatchId = -1;
}

template <class T>
void FileJobStorage<T>::OnOutputException(const std::exception_ptr& failure, int batchId, const std::optional<T>& job)
{
    if (!JobLines::IsDiskFull(failure))
        return;
    if (this->OnInsufficientJobStorage.HasListeners())
        RaiseOnMainThread(this->OnInsufficientJobStorage, InsufficientJobStorageEventArgs<T>{job});
    _disableCallsForBatch = true;
    CloseCurrentStream();
    // The backup of the batch being filled is given up to free space.
    try {
        if (batchId >= 0 && _fileSystem->File().Exists(BatchFile(batchId)))
            DeleteFileCounted(BatchFile(batchId));
    } catch (...) {
        // Nothing more can be freed here.
    }
}

template <class T> template <class Args, class Event> void FileJobStorage<T>::RaiseOnMainThread(Event& event, Args args)
{
    const std::weak_ptr<FileJobStorage> self = std::static_pointer_cast<FileJobStorage>(Self(this));
    _mainThreadDispatcher->Invoke([self, &event, args = std::move(args)] {
        if (const auto storage = self.lock(); storage && event.HasListeners())
            event.Raise(args);
    });
}

} // namespace Corvane::Services
