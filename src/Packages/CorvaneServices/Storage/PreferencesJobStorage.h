#pragma once

#include "Packages/CorvaneServices/Storage/IBatchedJobStorage.h"
#include "Packages/CorvaneServices/Storage/IJobSerializer.h"
#include "Packages/CorvaneServices/Storage/JobLines.h"

#include "Packages/CorvaneCore/Batching/BatcherSettings.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Runtime/Strings.h"

#include <vector>

namespace Corvane::Services {

/// The job storage in the kit's preferences: each batch is one value holding its job lines, with a count beside
/// it. Works synchronously on the caller's thread. Lengths count characters (code points), not bytes.
template <class T> class PreferencesJobStorage final : public IBatchedJobStorage<T>
{
public:
    PreferencesJobStorage(std::shared_ptr<Core::PreferencesBase> prefs,
                          std::shared_ptr<Core::BatcherSettings> batcherSettings, std::string prefsPrefix,
                          std::shared_ptr<IJobSerializer<T>> serializer)
    {
        Core::MultiPreconditions checks;
        checks.NotNull(prefs, "prefs");
        checks.NotNull(batcherSettings, "batcherSettings");
        checks.NotNull(serializer, "serializer");
        if (!checks.IsSuccessful())
            return;
        _prefs = std::move(prefs);
        _settings = std::move(batcherSettings);
        _prefix = std::move(prefsPrefix);
        _maxBatchIdKey = _prefix + "MaxBatchId";
        _serializer = std::move(serializer);
    }
    ~PreferencesJobStorage() override { Dispose(); }

    int MaxCallsPerBatch = 100;
    bool SavePreferences = true;

    bool IsDisposed() const override { return _disposed; }

    /// Reads and clears every batch before handing any job back, so that the copies the owner stores again are
    /// neither deleted with their old batch nor left uncounted.
    void Init() override
    {
        if (!Core::Preconditions::True(_prefs && !_initialized && !_disposed, "!initialized && !disposed") ||
            !Core::Preconditions::True(this->OnJobLoaded.HasListeners(), "OnJobLoaded"))
            return;
        _initialized = true;
        const int highest =
            _prefs->HasKey(_maxBatchIdKey) ? _prefs->GetInt(_maxBatchIdKey, 0) : _settings->MaxConcurrentBatches;
        std::vector<std::string> pieces;
        for (int id = 0; id <= highest; ++id) {
            if (_prefs->HasKey(BatchKey(id))) {
                const std::string text = _prefs->GetString(BatchKey(id), "");
                for (std::size_t start = 0; start <= text.size();) {
                    const std::size_t end = std::min(text.find('\n', start), text.size());
                    if (end > start)
                        pieces.push_back(text.substr(start, end - start));
                    start = end + 1;
                }
            }
            _prefs->DeleteKey(BatchKey(id));
            _prefs->DeleteKey(CountKey(id));
        }
        _usedStorage = 0;
        for (const std::string& piece : pieces) {
            try {
                const std::size_t comma = piece.rfind(',');
                if (comma == std::string::npos)
                    continue;
                const auto [data, additional] = JobLines::Split(piece);
                this->OnJobLoaded.Raise(JobEventArgs<T>{_serializer->Deserialize(data, additional)});
            } catch (...) {
                // Only this job is lost.
            }
        }
    }

    void Store(T job) override
    {
        const bool present =
            static_cast<bool>(Core::Preconditions::False(Detail::IsDefaultJob(job), "!job.Equals(default(TJob))"));
        const bool open =
            static_cast<bool>(Core::Preconditions::True(_initialized && !_disposed, "Store: initialized && !disposed"));
        if (!present || !open)
            return;
        try {
            const std::string text = _serializer->Serialize(job);
            const auto length = static_cast<std::int64_t>(CountCodePoints(text));
            const std::int64_t limit = _settings->MaxStorageUsage;
            if (limit > 0 && length > limit)
                return;
            int count = _prefs->GetInt(CountKey(_currentBatchId), 0);
            std::int64_t added = 0;
            if (count == 0) {
                _prefs->SetString(BatchKey(_currentBatchId), text);
                added = length;
            } else {
                std::string batch = _prefs->GetString(BatchKey(_currentBatchId), "");
                std::int64_t removed = 0;
                while (true) {
                    const bool full = count >= MaxCallsPerBatch;
                    if (!full && (batch.empty() || limit <= 0))
                        break;
                    if (!full && _usedStorage - removed + length + 1 <= limit)
                        break;
                    const std::size_t lineEnd = batch.find('\n');
                    const std::size_t cut = lineEnd == std::string::npos ? batch.size() : lineEnd + 1;
                    removed += static_cast<std::int64_t>(CountCodePoints(std::string_view(batch).substr(0, cut)));
                    batch.erase(0, cut);
                    --count;
                }
                _prefs->SetString(BatchKey(_currentBatchId), batch.empty() ? text : batch + "\n" + text);
                added = length + (batch.empty() ? 0 : 1) - removed;
            }
            _usedStorage += added;
            _prefs->SetInt(CountKey(_currentBatchId), count + 1);
            if (_prefs->GetInt(_maxBatchIdKey, 0) < _currentBatchId)
                _prefs->SetInt(_maxBatchIdKey, _currentBatchId);
            if (SavePreferences)
                _prefs->Save();
        } catch (...) {
            // What was written stays; the job lives on in the owner's queue.
        }
    }

    int BeginBatch() override
    {
        if (!Core::Preconditions::True(_initialized && !_disposed, "BeginBatch: initialized && !disposed"))
            return 0;
        const int old = _currentBatchId;
        _currentBatchId = Detail::NextBatchId(old, _settings->MaxConcurrentBatches);
        DeleteBatch(_currentBatchId);
        return old;
    }

    void EndBatch(int batchId) override
    {
        if (!Core::Preconditions::True(_initialized && !_disposed, "EndBatch: initialized && !disposed"))
            return;
        try {
            DeleteBatch(batchId);
            if (SavePreferences)
                _prefs->Save();
        } catch (...) {
            // The batch is handed back once more at the next start.
        }
    }

    void Dispose() override
    {
        if (_disposed)
            return;
        _disposed = true;
        if (_prefs && SavePreferences)
            _prefs->Save();
    }

private:
    std::string BatchKey(int id) const { return _prefix + std::to_string(id); }
    std::string CountKey(int id) const { return _prefix + std::to_string(id) + "-cnt"; }

    void DeleteBatch(int id)
    {
        const std::string text = _prefs->GetString(BatchKey(id), "");
        _usedStorage -= static_cast<std::int64_t>(CountCodePoints(text));
        _prefs->DeleteKey(BatchKey(id));
        _prefs->DeleteKey(CountKey(id));
    }

    std::shared_ptr<Core::PreferencesBase> _prefs;
    std::shared_ptr<Core::BatcherSettings> _settings;
    std::string _prefix;
    std::string _maxBatchIdKey;
    std::shared_ptr<IJobSerializer<T>> _serializer;
    bool _initialized = false;
    std::int64_t _usedStorage = 0;
    int _currentBatchId = 0;
    bool _disposed = false;
};

} // namespace Corvane::Services
