#include "ugibreader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {
// A header tag: the line's first bytes, where its value begins and the field it fills.
struct TGibTag {
    const char *prefix;
    int valueByte;
    QString TGIB::*field;
};

// In the order they are tried. The Han setup's prefix stops before the
// quote, but its value begins after it all the same.
const TGibTag kTags[] = {
    {"[대회명 \"", 12, &TGIB::Event},
    {"[대국장소 \"", 15, &TGIB::Site},
    {"[대국일자 \"", 15, &TGIB::Date},
    {"[회전 \"", 9, &TGIB::Round},
    {"[초대국자 \"", 15, &TGIB::ChoPlayer},
    {"[한대국자 \"", 15, &TGIB::HanPlayer},
    {"[초차림 \"", 12, &TGIB::ChoSetup},
    {"[한차림 ", 12, &TGIB::HanSetup},
    {"[제한시간 \"", 15, &TGIB::TimeLimit},
    {"[총수 \"", 9, &TGIB::TotalMoves},
    {"[대국결과 \"", 15, &TGIB::Result},
};
const TGibTag &kEventTag = kTags[0];

// A setup text as letters: every elephant "상" and every horse "마" replaced.
QString SetupLetters(const QString &setup, const QString &elephant, const QString &horse)
{
    return QString(setup).replace(QStringLiteral("상"), elephant).replace(QStringLiteral("마"), horse);
}

// A back rank with a horse and an elephant on either side of the advisors.
bool IsFullSetup(const QString &letters, QChar horse, QChar elephant)
{
    const auto isPair = [&](QChar first, QChar second) {
        return (first == horse && second == elephant) || (first == elephant && second == horse);
    };
    return letters.size() == 4 && isPair(letters.at(0), letters.at(1)) && isPair(letters.at(2), letters.at(3));
}

const QString kPieces = QStringLiteral("(졸|卒|병|兵|마|馬|상|象|차|車|포|包|사|士|장|將)");
const QString kCaptured = QStringLiteral("(졸|卒|병|兵|마|馬|상|象|차|車|포|包|사|士)");
// A move: from-square, piece, to-square, the piece taken and check; or a pass.
QString GibMoveExpression(const QString &sideMark)
{
    return QStringLiteral("([0-9][1-9]") + sideMark + kPieces + QStringLiteral("[0-9][1-9]") + kCaptured
           + QStringLiteral("?(장군)?|한수쉼)");
}
const QString kPassToken = QStringLiteral("한수쉼");

QByteArray TagValue(const QByteArray &line, int valueByte)
{
    const int end = line.indexOf("\"]", valueByte);
    if (end < 0)
        return {};
    return line.mid(valueByte, end - valueByte);
}
}  // namespace

QString GibFileToLetter(char digit)
{
    if (digit < '1' || digit > '9')
        return QStringLiteral("*");
    return QString(QLatin1Char(static_cast<char>('a' + digit - '1')));
}

QString GibRowToRank(char digit)
{
    if (digit < '0' || digit > '9')
        return QStringLiteral("*");
    return QString::number((10 - (digit - '0')) % 10);
}

QString GibMoveToEngine(const QString &token)
{
    if (token == kPassToken)
        return QLatin1String(kPassMove);
    // The digits sit at bytes 1, 2, 6 and 7: the piece between them is one
    // character of three bytes.
    const QByteArray bytes = token.toUtf8();
    const auto byteAt = [&bytes](int position) { return position <= bytes.size() ? bytes.at(position - 1) : '\0'; };
    return GibFileToLetter(byteAt(2)) + GibRowToRank(byteAt(1)) + GibFileToLetter(byteAt(7))
           + GibRowToRank(byteAt(6));
}

QString GibStartFEN(const QString &choLetters, const QString &hanLetters)
{
    return QStringLiteral("r%1a1a%2r/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/R%3A1A%4R w 0 1")
        .arg(hanLetters.left(2), hanLetters.mid(2, 2), choLetters.left(2), choLetters.mid(2, 2));
}

QString TGibReader::DecodeText(const QByteArray &bytes)
{
    QStringDecoder decoder("CP949");
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    // A closing line feed makes the converter give up half a character at
    // the very end instead of waiting for the rest of it.
    QString text = decoder.decode(bytes + '\n');
    text.chop(1);
    // The converter marks what it cannot read with the control character SUB.
    if (!bytes.contains('\x1a'))
        text.replace(QChar(0x1a), QChar::ReplacementCharacter);
    return text;
}

void TGibReader::Scan(const QString &text)
{
    lines = SplitLines(text);
    games.clear();
    fullSetups.clear();
    TSetupLetters letters;
    bool stopped = false;
    for (int index = 0; index < lines.size() && !stopped; ++index) {
        const QString &line = lines.at(index);
        if (!line.startsWith(QLatin1Char('[')))
            continue;
        const QByteArray bytes = line.toUtf8();
        if (bytes.startsWith(kEventTag.prefix)) {
            if (!games.empty())
                games.back().LastLine = index - 2;
            if (static_cast<int>(games.size()) == kMaxGames) {
                stopped = true;
                continue;
            }
            TGIB game;
            game.Event = QString::fromUtf8(TagValue(bytes, kEventTag.valueByte));
            game.FirstLine = index;
            game.MovesLine = -1;
            game.LastLine = -1;
            games.push_back(game);
            fullSetups.push_back(false);
        } else if (!games.empty()) {
            ReadTag(bytes, index, letters);
        }
    }
    // The last game runs to the file's last line, also without a closing empty line.
    if (!games.empty() && !stopped)
        games.back().LastLine = lines.size() - 1;
}

void TGibReader::ReadTag(const QByteArray &line, int lineIndex, TSetupLetters &letters)
{
    TGIB &game = games.back();
    for (const TGibTag &tag : kTags) {
        if (!line.startsWith(tag.prefix))
            continue;
        const QString value = QString::fromUtf8(TagValue(line, tag.valueByte));
        game.*tag.field = value;
        if (tag.field == &TGIB::ChoSetup) {
            letters.Cho = SetupLetters(value, QStringLiteral("E"), QStringLiteral("H"));
        } else if (tag.field == &TGIB::HanSetup) {
            letters.Han = SetupLetters(value, QStringLiteral("e"), QStringLiteral("h"));
        } else if (tag.field == &TGIB::Result) {
            // The first move line may follow the result tag directly.
            game.MovesLine = lineIndex + 1;
            game.FEN = GibStartFEN(letters.Cho, letters.Han);
            fullSetups.back() = IsFullSetup(letters.Cho, QLatin1Char('H'), QLatin1Char('E'))
                                && IsFullSetup(letters.Han, QLatin1Char('h'), QLatin1Char('e'));
        }
        return;
    }
}

QString TGibReader::GameText(int game) const
{
    const TGIB &gib = games.at(game);
    const int last = std::min<int>(gib.LastLine, lines.size() - 1);
    return lines.mid(gib.FirstLine, std::max(0, last - gib.FirstLine + 1)).join(QLatin1Char('\n'));
}

bool TGibReader::HasFullSetup(int game) const { return fullSetups.at(game); }

QString TGibReader::ReadGame(int game, TPGN &record) const
{
    const TGIB &gib = games.at(game);
    record.Event = gib.Event;
    record.Site = gib.Site;
    record.Date = gib.Date;
    record.Round = gib.Round;
    record.White = gib.ChoPlayer;
    record.Black = gib.HanPlayer;
    record.Result = gib.Result;
    record.Variant = QStringLiteral("janggimodern");
    record.VariantFamily = QStringLiteral("janggi");
    record.FEN = gib.FEN;
    record.FirstIndex = 0;
    record.CurIndex = 0;
    record.LastIndex = -1;
    if (gib.MovesLine < 0)
        return rsnoresulttag();
    bool whole = false;
    const int total = gib.TotalMoves.trimmed().toInt(&whole);
    if (!whole)
        return rstotalmovesnotnumber().replace(QLatin1String("%s"), gib.TotalMoves);
    const int last = std::min<int>(gib.LastLine, lines.size() - 1);
    for (int index = gib.MovesLine; index <= last; ++index)
        if (!ReadMoveLine(lines.at(index), record))
            return rstoomanymoves().replace(QLatin1String("%d"), QString::number(kMaxPly));
    if (record.LastIndex + 1 != total)
        return rsnotallmovesread().replace(QLatin1String("%s"), gib.TotalMoves);
    return {};
}

bool IsGibMoveLine(const QString &line)
{
    // A move line holds, anywhere, a move number with its point and one
    // white-space character, then a move. Only the number's last digit is
    // looked for: a longer number, white space before it, a bracketed number
    // after the move or further numbered moves do not change whether a line
    // holds one, and a long run of digits is then passed over in linear time.
    static const QRegularExpression moveLine(QStringLiteral("[0-9]\\.\\s")
                                             + GibMoveExpression(QStringLiteral("(楚|漢)?")));
    return moveLine.match(line).hasMatch();
}

bool TGibReader::ReadMoveLine(QString line, TPGN &record) const
{
    static const QRegularExpression moveToken(GibMoveExpression(QString()));
    if (!IsGibMoveLine(line))
        return true;
    line.remove(QStringLiteral("楚")).remove(QStringLiteral("漢"));
    const QStringList tokens = line.split(QLatin1Char(' '));
    for (int index = 1; index < tokens.size(); ++index) {
        if (!moveToken.match(tokens.at(index)).hasMatch())
            continue;
        if (record.LastIndex + 1 >= kMaxPly)
            return false;
        ++record.LastIndex;
        record.Moves[record.LastIndex] = GibMoveToEngine(tokens.at(index));
        record.Scores[record.LastIndex] = 0;
    }
    return true;
}

QString TGibReader::rsnotallmovesread()
{
    return QCoreApplication::translate("TGibReader", "Error : not all %s moves are read.");
}

QString TGibReader::rsnoresulttag()
{
    return QCoreApplication::translate("TGibReader", "Error : the game has no result tag, so its moves cannot be found.");
}

QString TGibReader::rstotalmovesnotnumber()
{
    return QCoreApplication::translate("TGibReader", "Error : the number of moves \"%s\" is not a whole number.");
}

QString TGibReader::rstoomanymoves()
{
    return QCoreApplication::translate("TGibReader", "Error : the game has more than %d moves.");
}
