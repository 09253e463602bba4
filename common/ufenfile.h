// Single-position .fen files.
#pragma once

#include <QByteArray>
#include <QString>

// The position line of a .fen file's contents: its first line (ended by CR,
// LF or CR LF) without a byte-order mark; tabs and other blanks become spaces.
// Empty when there is no line or the line holds any other control character.
QString FirstFENLine(const QByteArray &contents);
// Reads the first line of a .fen file, as FirstFENLine gives it from the
// file's first MiB; empty when the line does not end within that MiB and the
// file goes on. False, with the reason in error, when the file cannot be read.
bool ReadFENFile(const QString &path, QString &line, QString &error);
// Writes text as the file's only line, ended by CR LF, without a byte-order
// mark. The file is replaced only when the whole line has been written.
bool WriteFENFile(const QString &path, const QString &text, QString &error);
