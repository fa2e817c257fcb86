#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <ctime>

namespace Platform {

/// Writes the monotonic time now, in nanoseconds, to the file `path` in one piece: how a launched program tells the
/// launch benchmark that its screen has been drawn whole. Header-only, so that a bare Qt program can write it too.
inline void ReportDrawnNow(const QString& path)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec));
        file.commit();
    }
}

} // namespace Platform
