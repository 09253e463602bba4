// Helpers for the tests of start-up, the settings and the main window's controls.
#pragma once

#include "mainwindowtesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing {

// Fills a folder with links to everything in the program folder but the
// engine launcher: a program folder whose engine is missing.
inline bool MakeFolderWithoutEngine(const QString &folder)
{
    const QDir program(ProgramFolder());
    for (const QFileInfo &entry : program.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QLatin1String("stockfish"))
            continue;
        if (!QFile::link(entry.absoluteFilePath(), QDir(folder).filePath(entry.fileName())))
            return false;
    }
    return true;
}

}  // namespace testing
