#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// The folder a fuzz target writes its files in, memory-backed when the system offers it: under $TMPDIR
// when set (run-fuzzers.sh gives each run a folder of its own there and removes it however the run
// ends), else in /dev/shm. A target that ends normally removes it.
inline const QTemporaryDir& CarpetaTrabajo()
{
    static const QTemporaryDir carpeta(
        (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(QStringLiteral("/dev/shm")).isWritable()
             ? QStringLiteral("/dev/shm")
             : QDir::tempPath()) +
        QStringLiteral("/vorane-fuzz-XXXXXX"));
    return carpeta;
}
