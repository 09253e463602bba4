// The reader of GIB files, the Korean game records in code page 949: the games'
// headers, their start positions and their moves as move text.
#pragma once

#include "common/ucommon.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// "a".."i" for the column digits "1".."9", else "*".
QString GibFileToLetter(char digit);
// The rank digit of a row digit d: (10 - d) mod 10, else "*".
QString GibRowToRank(char digit);
// The move text of a GIB move token: "41졸42" gives "a6b6", "한수쉼" the pass.
QString GibMoveToEngine(const QString &token);
// Whether a line of a game's move area holds a numbered move (or pass).
bool IsGibMoveLine(const QString &line);

class TGibReader {
public:
    static constexpr int kMaxGames = 2000;

    // The whole file converted from code page 949; bytes that are not code
    // page 949 become replacement characters.
    static QString DecodeText(const QByteArray &bytes);

    // Splits the text into lines and lists the headers of its first 2000 games.
    void Scan(const QString &text);
    const QStringList &Lines() const { return lines; }
    const std::vector<TGIB> &Games() const { return games; }

    // The game's own lines, for the game log.
    QString GameText(int game) const;
    // False for a game whose setups do not give both back ranks (a handicap game).
    bool HasFullSetup(int game) const;
    // Fills record with the game's header and its moves as move text (not yet
    // checked on the board). Returns the message that refuses the game, or
    // an empty text.
    QString ReadGame(int game, TPGN &record) const;

    // Texts of the refusals.
    static QString rsnotallmovesread();
    static QString rsnoresulttag();
    static QString rstotalmovesnotnumber();
    static QString rstoomanymoves();

private:
    struct TSetupLetters {
        QString Cho = QStringLiteral("HEEH");
        QString Han = QStringLiteral("heeh");
    };
    // Stores a header tag of the last game opened.
    void ReadTag(const QByteArray &line, int lineIndex, TSetupLetters &letters);
    // Reads the move tokens of one move line; false when the record is full.
    bool ReadMoveLine(QString line, TPGN &record) const;

    QStringList lines;
    std::vector<TGIB> games;
    std::vector<bool> fullSetups;
};

// The start position of a GIB game from both sides' setup letters.
QString GibStartFEN(const QString &choLetters, const QString &hanLetters);
