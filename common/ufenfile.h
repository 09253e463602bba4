// Single-position .fen files and the folders the program saves into and
// opens from.
#pragma once

#include <QByteArray>
#include <QString>

// The position line of a .fen file's contents: its first line (ended by CR,
// LF or CR LF) without a byte-order mark; tabs and other blanks become spaces
// and the other control characters are dropped. Empty when there is no line.
QString FirstFENLine(const QByteArray &contents);
// Reads the first line of a .fen file. False, with the reason in error, when
// the file cannot be read.
bool ReadFENFile(const QString &path, QString &line, QString &error);
// Writes text as the file's only line, ended by CR LF, without a byte-order
// mark. The file is replaced only when the whole line has been written.
bool WriteFENFile(const QString &path, const QString &text, QString &error);

// "Tabok Janggi" in the user's Documents folder, where games and positions are saved.
QString SaveFolderPath();
// Creates the save folder when it is missing: the Documents folder as the
// platform would, the save folder itself one level deep. False when it fails.
bool MakeSaveFolder();
// Where the open dialogs start: the save folder when it exists, else the
// "samples" folder beside the program.
QString OpenFolderPath(const QString &programFolder);
