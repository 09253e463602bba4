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

// The settings file in the per-user settings folder.
inline QString SettingsFilePath() { return QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.ini")); }

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file, making its folder when missing.
inline bool WriteBytes(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A new settings file holding the defaults.
inline const QByteArray kDefaultSettingsFile = "[Player]\nName=Human\n\n"
                                               "[Rule]\nVariantIndex=2\nTimerIndex=2\n\n"
                                               "[Stockfish]\nMemoryIndex=3\nCores=2\nSearchDepth=20\n\n"
                                               "[Tabok]\nBoardImage=0\nBoardSize=0\nPiecesImage=0\nPlaySound=1\nAutoRotate=1\n";

}  // namespace testing
