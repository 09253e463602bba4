// The PGN file of a game: the game log with the file's own header lines put
// around its first lines.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TPgnWriter {
public:
    QString Site;  // the computer's name
    QDate Date;    // the day of saving

    // The file's lines made from the text of the game log: the seven header
    // lines around the log's White, Black and Variant lines, then the log's
    // FEN line, empty line and move lines. A finished log's closing empty line
    // and result line become the Result header instead.
    QStringList Lines(const QString &gameLog) const;
    // The lines as UTF-8 without a byte-order mark, each ended by CR LF.
    QByteArray FileText(const QString &gameLog) const;
    // Writes the file whole or not at all: an old file of that name stays as it
    // was on failure. Returns an empty text on success, else the reason.
    QString Save(const QString &fileName, const QString &gameLog) const;

    // "Tabok_YYYYMMDD_HHNN.pgn" for the given local time.
    static QString DefaultFileName(const QDateTime &now);
};
