// Small GIB files written in the tests.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

namespace testing {

// One game's header tags; the setup tags only when given.
struct TGibGame {
    QString Event = QStringLiteral("연습대국");
    QString ChoSetup;
    QString HanSetup;
    bool WithSetups = false;
    bool WithResult = true;
    QString TotalMoves;
    QStringList MoveLines;
};

// The game's lines, without the empty line that separates it from the next.
inline QStringList GibGameLines(const TGibGame &game)
{
    QStringList lines = {QStringLiteral("[대회명 \"%1\"]").arg(game.Event),
                         QStringLiteral("[대국장소 \"서울\"]"),
                         QStringLiteral("[대국일자 \"2026-12-12\"]"),
                         QStringLiteral("[회전 \"1\"]"),
                         QStringLiteral("[초대국자 \"김초\"]"),
                         QStringLiteral("[한대국자 \"이한\"]")};
    if (game.WithSetups)
        lines << QStringLiteral("[초차림 \"%1\"]").arg(game.ChoSetup)
              << QStringLiteral("[한차림 \"%1\"]").arg(game.HanSetup);
    lines << QStringLiteral("[제한시간 \"10\"]");
    lines << QStringLiteral("[총수 \"%1\"]").arg(game.TotalMoves.isNull() ? QString::number(game.MoveLines.size() * 2)
                                                                         : game.TotalMoves);
    if (game.WithResult)
        lines << QStringLiteral("[대국결과 \"초 완승\"]");
    lines << QString() << game.MoveLines;
    return lines;
}

// Games separated by an empty line; the file ends after the last move line.
inline QString GibFileText(const QList<TGibGame> &games)
{
    QStringList lines;
    for (const TGibGame &game : games) {
        if (!lines.isEmpty())
            lines << QString();
        lines << GibGameLines(game);
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline QByteArray ToCP949(const QString &text)
{
    QStringEncoder encoder("CP949");
    return encoder.encode(text);
}

// Move lines of pairs of soldier moves, numbered as GIB numbers them.
inline QStringList SoldierMoveLines(int pairs)
{
    QStringList lines;
    for (int pair = 0; pair < pairs; ++pair)
        lines << QStringLiteral("%1. 71졸61 %2. 41병51").arg(2 * pair + 1).arg(2 * pair + 2);
    return lines;
}

}  // namespace testing

Q_DECLARE_METATYPE(testing::TGibGame)
