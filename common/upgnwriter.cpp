/*
 * Builds a PGN file from the game log text. Lines puts the file's own header tags around the log's
 * first lines, FileText joins all lines as UTF-8 ending each in CR LF, and Save passes those bytes
 * to WriteWholeFile.
 */
#include "upgnwriter.h"

#include "common/ufilewrite.h"

#include <QDateTime>

namespace {
bool IsResultLine(const QString &line) { return line.startsWith(QLatin1String("[Result"), Qt::CaseInsensitive); }
}  // namespace

QStringList TPgnWriter::Lines(const QString &gameLog) const
{
    const QStringList log = gameLog.split(QLatin1Char('\n'));
    // QStringList::value returns an empty text for an index past the end, so a short log yields
    // empty lines instead of failing.
    const auto logLine = [&log](qsizetype index) { return log.value(index); };
    const qsizetype n = log.size();
    const bool finished = IsResultLine(log.last());
    QStringList lines = {
        QStringLiteral("[Event \"Tabok Janggi Game\"]"),
        QStringLiteral("[Site \"%1\"]").arg(Site),
        QStringLiteral("[Date \"%1\"]").arg(Date.toString(QStringLiteral("yyyy.MM.dd"))),
        QStringLiteral("[Round \"-\"]"),
        logLine(0),
        logLine(1),
        finished ? log.last() : QStringLiteral("[Result \"*\"]"),
        logLine(2),
        QStringLiteral("[VariantFamily \"janggi\"]"),
    };
    const qsizetype bodyEnd = finished ? n - 3 : n - 1;
    for (qsizetype index = 3; index <= bodyEnd; ++index)
        lines << logLine(index);
    return lines;
}

QByteArray TPgnWriter::FileText(const QString &gameLog) const
{
    QByteArray text;
    for (const QString &line : Lines(gameLog))
        text += line.toUtf8() + "\r\n";
    return text;
}

QString TPgnWriter::Save(const QString &fileName, const QString &gameLog) const
{
    return WriteWholeFile(fileName, FileText(gameLog));
}

QString TPgnWriter::DefaultFileName(const QDateTime &now)
{
    return QStringLiteral("Tabok_%1.pgn").arg(now.toString(QStringLiteral("yyyyMMdd_HHmm")));
}
