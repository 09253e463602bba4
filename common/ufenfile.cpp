#include "ufenfile.h"

#include "common/ucommon.h"

#include <QFile>
#include <QSaveFile>

namespace {
// More than any position line needs; a file chosen by mistake is not read whole.
constexpr qint64 kMostBytesRead = 1 << 20;
}  // namespace

QString FirstFENLine(const QByteArray &contents)
{
    const QString text = Utf8FileText(contents);
    QString line;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            break;
        if (ch.isSpace())
            line += QLatin1Char(' ');
        else if (ch.category() != QChar::Other_Control)
            line += ch;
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
    line = FirstFENLine(contents);
    return true;
}

bool WriteFENFile(const QString &path, const QString &text, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8() + "\r\n") < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
