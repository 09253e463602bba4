/*
 * Finds the save folder under the platform's Documents location, creates it on demand, and gives
 * the open dialogs a fallback folder beside the program.
 */
#include "usavefolder.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString DocumentsPath() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
}  // namespace

QString SaveFolderPath() { return QDir(DocumentsPath()).filePath(QStringLiteral("Tabok Janggi")); }

bool MakeSaveFolder()
{
    const QString documents = DocumentsPath();
    // mkpath creates every missing level and also succeeds when the path already exists.
    if (!QDir().mkpath(documents))
        return false;
    const QDir folder(SaveFolderPath());
    // mkdir creates only the last level, which is why the Documents folder is made first.
    return folder.exists() || QDir(documents).mkdir(QStringLiteral("Tabok Janggi"));
}

QString OpenFolderPath(const QString &programFolder)
{
    const QString saveFolder = SaveFolderPath();
    if (QDir(saveFolder).exists())
        return saveFolder;
    return QDir(programFolder).filePath(QStringLiteral("samples"));
}
