#include "ufenfile.h"

#include "common/ucommon.h"
#include "common/ufilewrite.h"

#include <QFile>

namespace {
// More than any position line needs; a file chosen by mistake is not read whole.
constexpr qint64 kMostBytesRead = 1 << 20;

bool HoldsLineEnd(const QByteArray &bytes) { return bytes.contains('\r') || bytes.contains('\n'); }
}  // namespace

QString FirstFENLine(const QByteArray &contents)
{
    const QString text = Utf8FileText(contents);
    QString line;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            break;
        // Dropping the character would join what stands on either side of it
        // into a different position or counter.
        if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\t'))
            return {};
        line += ch.isSpace() ? QChar(QLatin1Char(' ')) : ch;
    }
    return line;
}

bool ReadFENFile(const QString &path, QString &line, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray contents = file.read(kMostBytesRead);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    // A first line that goes on beyond the bytes read is not known whole: it
    // is refused like an unreadable line.
    const bool lineWhole = file.atEnd() || HoldsLineEnd(contents);
    line = lineWhole ? FirstFENLine(contents) : QString();
    return true;
}

bool WriteFENFile(const QString &path, const QString &text, QString &error)
{
    error = WriteWholeFile(path, text.toUtf8() + "\r\n");
    return error.isEmpty();
}
