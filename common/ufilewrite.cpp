#include "ufilewrite.h"

#include <QDir>
#include <QSaveFile>

QString WriteAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return file.errorString();
        written += step;
    }
    return {};
}

QString WriteWholeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Unbuffered, so that every failed write shows here: a buffered save file
    // whose last flush fails still replaces the old file with the part written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const QString reason = WriteAll(file, content);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        file.commit();  // only removes the temporary file
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString FileErrorText(const QString &path, const QString &reason)
{
    return QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}
