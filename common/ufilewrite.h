// Writing files whole or not at all, and the message of a file that failed.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Writes every byte of bytes to the open file, writing again after a short
// write. Returns an empty text when all were written, else the reason.
QString WriteAll(QFileDevice &file, const QByteArray &bytes);
// Replaces the file at path with content. The old file stays as it was unless
// every byte has been written: a full disk or a file-size limit leaves no
// file cut short. Returns an empty text on success, else the reason.
QString WriteWholeFile(const QString &path, const QByteArray &content);
// The text that tells the user why a file could not be read or written: the
// file's path, then the reason.
QString FileErrorText(const QString &path, const QString &reason);
