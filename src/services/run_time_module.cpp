// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and loading the run-time modules: the same two places for every module.
#include "services/run_time_module.h"

#include "core/stakko_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>

namespace {
// The module's file in each place it may be: beside the program and where the installed
// program's modules are.
QStringList moduleCandidates(const QString &file)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(file),
        QDir::cleanPath(programDir.filePath(
            QString::fromLatin1(StakkoConfig::ModuleDir) + QLatin1Char('/') + file))};
}
} // namespace

QFunctionPointer ResolveModuleEntry(const QString &file, const char *symbol, const QString &path)
{
    const QStringList candidates = path.isEmpty() ? moduleCandidates(file) : QStringList {path};
    for (const QString &candidate : candidates) {
        if (!QFile::exists(candidate))
            continue;
        QLibrary module(candidate);
        if (const QFunctionPointer entry = module.resolve(symbol))
            return entry;
    }
    return nullptr;
}
