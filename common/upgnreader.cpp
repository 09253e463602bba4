/*
 * Reads a PGN text into a TPGN. Each non-empty line is tried first as one of the known header
 * tags, then as a move line whose tokens are moves or score comments; any other line becomes a
 * note. After the whole text is read, the header is logged and the FEN tag is parsed into the
 * start position. The moves from FirstIndex on are then checked and applied board by board through
 * ApplyRecordMoves. Notes collects the protocol log throughout, and the tooManyMoves flag carries
 * an overflow from token reading through to the result.
 */
#include "upgnreader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

QString rsloadingpgn() { return QCoreApplication::translate("TPgnReader", "Loading..."); }
QString rsloadingpgndone() { return QCoreApplication::translate("TPgnReader", "Loading done."); }
QString rsloadingpgnfailure() { return QCoreApplication::translate("TPgnReader", "Loading failure."); }
QString rsillegalmoveds() { return QCoreApplication::translate("TPgnReader", "illegal move #%d %s"); }
QString rsloadingfailureillegalmove()
{
    return QCoreApplication::translate("TPgnReader", "Loading failure due to an illegal move #%d %s.");
}
QString rsfirstpassmoveignored() { return QCoreApplication::translate("TPgnReader", "The first passmove is ignored"); }
QString rsreadingmoves() { return QCoreApplication::translate("TPgnReader", "Reading %s moves"); }
QString rstoomanymoves()
{
    return QCoreApplication::translate("TPgnReader",
                                       "Loading failure: the record has more than %d moves, the most a record holds.");
}

QString rsemptyrecordfile() { return QCoreApplication::translate("TPgnReader", "Loading failure: the file is empty."); }
QString rsnostartposition()
{
    return QCoreApplication::translate("TPgnReader",
                                       "Loading failure: the record gives no start position (its FEN tag is missing or empty).");
}
QString rsunreadablestartposition()
{
    return QCoreApplication::translate("TPgnReader", "Loading failure: this start position cannot be read:\n%s");
}

namespace {
// The tag prefixes in the order they are tried, and the field each fills.
struct TTag {
    const char *prefix;
    // A pointer to member, so that one loop can fill whichever field a prefix names.
    QString TPGN::*field;
};
// Each prefix ends with its opening quote, so "[Variant \"" cannot match a VariantFamily line; the
// first prefix that matches wins.
const TTag kTags[] = {
    {"[Event \"", &TPGN::Event},     {"[Site \"", &TPGN::Site},
    {"[Date \"", &TPGN::Date},       {"[Round \"", &TPGN::Round},
    {"[White \"", &TPGN::White},     {"[Black \"", &TPGN::Black},
    {"[Result \"", &TPGN::Result},   {"[Variant \"", &TPGN::Variant},
    {"[VariantFamily \"", &TPGN::VariantFamily}, {"[FEN \"", &TPGN::FEN},
};

// The text as one line that a word-wrapping message box keeps whole: blanks
// become no-break spaces, and a word joiner stands wherever a line could
// break (after a slash of a FEN, for one).
QString UnbrokenLine(QString text)
{
    text.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    constexpr char16_t kWordJoiner = 0x2060;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString line;
    qsizetype from = 0;
    // The loop stops at boundary 0 or at the end of the text, so no joiner is appended after the
    // last piece.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        line.append(QStringView(text).mid(from, at - from)).append(QChar(kWordJoiner));
        from = at;
    }
    return line.append(QStringView(text).mid(from));
}

const QRegularExpression &MoveTokenPattern()
{
    // The pattern is not anchored, so a token that holds such a run anywhere counts as a move, and
    // the whole token is stored.
    static const QRegularExpression pattern(QStringLiteral("[a-i][0-9][a-i][0-9]|@@@@"));
    return pattern;
}

const QRegularExpression &ScorePattern()
{
    // Captures a signed decimal before the slash: "{+1.25/..." gives "+1.25". A score with no
    // decimal point, such as "{3/", does not match.
    static const QRegularExpression pattern(QStringLiteral("\\{([\\+\\-]?[0-9]+\\.[0-9]+)/"));
    return pattern;
}

// A player's name as stored: every engine version reads as the engine's name.
QString PlayerName(const QString &value)
{
    const QString engine = QStringLiteral("Fairy-Stockfish");
    // The match ignores case and only checks the start, so "fairy-stockfish 14" is stored as
    // "Fairy-Stockfish".
    return value.startsWith(engine, Qt::CaseInsensitive) ? engine : UnescapePgnString(value);
}
}  // namespace

TPgnReadResult TPgnReader::Read(const QString &text, TPGN &record)
{
    Notes.clear();
    tooManyMoves = false;
    // Event, Site and Round are left out on purpose; they keep their earlier values unless the
    // text sets them.
    for (QString TPGN::*field : {&TPGN::White, &TPGN::Black, &TPGN::Date, &TPGN::Variant, &TPGN::VariantFamily,
                                 &TPGN::FEN, &TPGN::Result})
        (record.*field).clear();
    record.FirstIndex = 0;
    // LastIndex -1 together with FirstIndex 0 means a record with no moves.
    record.LastIndex = -1;

    const QStringList lines = SplitLines(text);
    for (qsizetype index = 0; index < lines.size(); ++index)
        if (!lines.at(index).isEmpty())
            ReadLine(lines.at(index), static_cast<int32_t>(index + 1), record);
    NoteHeader(record);

    TFEN start;
    // The position is checked before the overflow, so a text without a usable FEN reports Empty or
    // NoPosition even if it also had too many moves.
    if (!ParseFEN(record.FEN, start))
        return QStringView(text).trimmed().isEmpty() ? TPgnReadResult::Empty : TPgnReadResult::NoPosition;
    if (tooManyMoves) {
        Notes << QString(rstoomanymoves()).replace(QLatin1String("%d"), QString::number(kMaxPly));
        return TPgnReadResult::TooManyMoves;
    }
    // Skipping a leading pass when Han is to move makes index 1, an odd index, the first move
    // checked, and ApplyRecordMoves treats odd indexes as Han's.
    if (start.SideToMove == sideHan && record.LastIndex >= 0 && record.Moves[0] == QLatin1String(kPassMove)) {
        record.FirstIndex = 1;
        Notes << rsfirstpassmoveignored();
    }
    // This counts the moves that will actually be applied: with LastIndex 40 and FirstIndex 1, it
    // reports 40.
    Notes << QString(rsreadingmoves())
                 .replace(QLatin1String("%s"), QString::number(record.LastIndex - record.FirstIndex + 1));
    record.Boards[0] = start.Board;
    // Both slots hold the start position, so index 0 still shows the start when the first move was
    // skipped.
    record.Boards[record.FirstIndex] = start.Board;
    record.CurIndex = record.FirstIndex;
    const int32_t refused = ApplyRecordMoves(record);
    if (refused < 0)
        return TPgnReadResult::Loaded;
    // A refused index of 4 is reported as move #5.
    RefusedNumber = refused + 1;
    RefusedMove = record.Moves[refused];
    Notes << FormatIllegalMove(rsillegalmoveds(), RefusedNumber, RefusedMove);
    return TPgnReadResult::IllegalMove;
}

void TPgnReader::ReadLine(const QString &line, int32_t lineNumber, TPGN &record)
{
    // Tags are tried first, so a line that is taken as a tag is never scanned for moves.
    if (ReadTag(line, record))
        return;
    if (IsPgnMoveLine(line))
        ReadMoveTokens(line, record);
    else
        Notes << QStringLiteral("unknown line ") + QString::number(lineNumber) + QStringLiteral(" : ") + line;
}

bool TPgnReader::ReadTag(const QString &line, TPGN &record)
{
    if (!line.startsWith(QLatin1Char('[')))
        return false;
    for (const TTag &tag : kTags) {
        const QLatin1String prefix(tag.prefix);
        if (!line.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // The value runs up to the first closing quote and bracket after the prefix. If those are
        // missing, the line still counts as the tag, with an empty value.
        const qsizetype end = line.indexOf(QLatin1String("\"]"), prefix.size());
        const QString value = end < 0 ? QString() : line.mid(prefix.size(), end - prefix.size());
        QString &field = record.*tag.field;
        if (tag.field == &TPGN::White || tag.field == &TPGN::Black)
            field = PlayerName(value);
        else if (tag.field == &TPGN::Result)
            field = ResultText(value);
        else
            field = value;
        return true;
    }
    return false;
}

void TPgnReader::ReadMoveTokens(const QString &line, TPGN &record)
{
    const QStringList tokens = line.split(QLatin1Char(' '));
    // Index 0 is skipped: it is the first space-separated token, which is the move number.
    for (qsizetype index = 1; index < tokens.size(); ++index) {
        const QString &token = tokens.at(index);
        if (MoveTokenPattern().match(token).hasMatch()) {
            // Once kMaxPly moves are stored, further moves are dropped and only flagged; the rest
            // of the line is still scanned.
            if (record.LastIndex + 1 >= kMaxPly) {
                tooManyMoves = true;
                continue;
            }
            ++record.LastIndex;
            record.Moves[record.LastIndex] = token;
            // The score is reset so that a move without a score comment does not keep a stale
            // value.
            record.Scores[record.LastIndex] = 0;
        } else if (const QRegularExpressionMatch score = ScorePattern().match(token); score.hasMatch()) {
            // A score belongs to the move stored just before it. Scores before any move, or after
            // an overflow, are dropped.
            if (record.LastIndex >= 0 && !tooManyMoves)
                record.Scores[record.LastIndex] = score.captured(1).toDouble();
        } else {
            Notes << QStringLiteral("unknown move or score :") + token;
        }
    }
}

void TPgnReader::NoteHeader(const TPGN &record)
{
    // The header is logged before the FEN is checked, so it appears in the notes even when loading
    // fails.
    Notes << QStringLiteral("Event: ") + record.Event << QStringLiteral("Site: ") + record.Site
          << QStringLiteral("Date: ") + record.Date << QStringLiteral("Round: ") + record.Round
          << QStringLiteral("White: ") + record.White << QStringLiteral("Black: ") + record.Black
          << QStringLiteral("Result: ") + record.Result << QStringLiteral("Variant: ") + record.Variant
          << QStringLiteral("VariantFamily: ") + record.VariantFamily << QStringLiteral("FEN : ") + record.FEN;
}

int32_t ApplyRecordMoves(TPGN &record)
{
    // The kMaxPly bound caps k even when LastIndex says more.
    for (int32_t k = record.FirstIndex; k <= record.LastIndex && k < kMaxPly; ++k) {
        if (!IsMoveSane(record.Boards[k], IsEven(k), record.Moves[k]))
            return k;
        // Each board is derived from the one before it, so Boards[k + 1] is the position after
        // move k.
        record.Boards[k + 1] = ApplyMove(record.Boards[k], record.Moves[k]);
    }
    return -1;
}

bool IsPgnMoveLine(const QString &line)
{
    // A move number's last digit, its point, white space and a move anywhere
    // in the line: a longer number or further moves do not change whether a
    // line holds one, and a long run of digits is passed over in linear time.
    static const QRegularExpression pattern(QStringLiteral("[0-9]\\.\\s+([a-i][0-9][a-i][0-9]|@@@@)"));
    return pattern.match(line).hasMatch();
}

QString NoStartPositionMessage(const QString &fen)
{
    // A tag that holds only blanks counts as missing.
    if (fen.trimmed().isEmpty())
        return rsnostartposition();
    // A whole file of bytes may stand in a broken tag: its start is enough.
    constexpr qsizetype kShownLength = 100;
    // A FEN of 250 characters is shown as its first 100 followed by "...".
    const QString shown = fen.size() <= kShownLength ? fen : fen.left(kShownLength) + QStringLiteral("...");
    return rsunreadablestartposition().replace(QLatin1String("%s"), UnbrokenLine(shown));
}

QString FormatIllegalMove(QString format, int32_t number, const QString &move)
{
    // "%d" is filled before the move text goes in, so a move text is never scanned for
    // placeholders. For example, ("illegal move #%d %s", 5, "a1a2") gives "illegal move #5 a1a2".
    return format.replace(QLatin1String("%d"), QString::number(number)).replace(QLatin1String("%s"), move);
}
