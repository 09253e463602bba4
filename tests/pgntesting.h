// Records for the PGN tests.
#pragma once

#include <QString>
#include <QStringList>

namespace testing {

// A record as Save PGN writes it (CR LF line ends), with the given start
// position (no FEN tag when empty), move lines and variant.
inline QString Record(const QString &fen, const QStringList &moveLines,
                      const QString &variant = QStringLiteral("janggicasual"))
{
    QStringList lines = {QStringLiteral("[Event \"Tabok Janggi Game\"]"), QStringLiteral("[Site \"box\"]"),
                         QStringLiteral("[Date \"2026.12.12\"]"),        QStringLiteral("[Round \"-\"]"),
                         QStringLiteral("[White \"Human\"] {plays Cho}"),
                         QStringLiteral("[Black \"Fairy-Stockfish LB\"] {plays Han}"),
                         QStringLiteral("[Result \"*\"]"),
                         QStringLiteral("[Variant \"%1\"]").arg(variant),
                         QStringLiteral("[VariantFamily \"janggi\"]")};
    if (!fen.isEmpty())
        lines << QStringLiteral("[FEN \"%1\"]").arg(fen);
    lines << QString() << moveLines;
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The first expected line that lines lack in this order, or an empty text.
inline QString MissingInOrder(const QStringList &lines, const QStringList &expected)
{
    qsizetype at = 0;
    for (const QString &line : expected) {
        at = lines.indexOf(line, at);
        if (at < 0)
            return line.isEmpty() ? QStringLiteral("(empty line)") : line;
        ++at;
    }
    return {};
}

}  // namespace testing
