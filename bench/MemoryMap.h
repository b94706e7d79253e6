#pragma once

#include <QFile>

// When VARNOK_BENCH_SMAPS names a file, the process's memory map (with the
// resident size of every mapping) is copied there before it ends, to see
// where the peak memory goes: bench/smaps.sh sums it by kind.
inline void saveMemoryMap()
{
    const QString target = qEnvironmentVariable("VARNOK_BENCH_SMAPS");
    if (target.isEmpty())
        return;
    QFile map(QStringLiteral("/proc/self/smaps"));
    QFile out(target);
    if (map.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(map.readAll());
}
