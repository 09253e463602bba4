#include "umain.h"

#include "common/ufilewrite.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <optional>

namespace {
// An ini file kept byte for byte, line by line, so that sections, keys and
// comments this program does not know survive a rewrite unchanged, whatever
// their encoding and line ends. Section and key names match without regard
// to case; the first matching key wins.
class TIniText {
public:
    explicit TIniText(QByteArray content = {})
    {
        // A byte-order mark is not part of the first line; it is written back as found.
        if (content.startsWith(kByteOrderMark)) {
            byteOrderMark = kByteOrderMark;
            content.remove(0, byteOrderMark.size());
        }
        qsizetype start = 0;
        while (start < content.size()) {
            TLine line;
            const qsizetype end = LineEnd(content, start, line.ending);
            line.text = content.mid(start, end - start);
            lines << line;
            start = end + line.ending.size();
        }
        for (const TLine &line : lines)
            if (!line.ending.isEmpty()) {
                newLine = line.ending;
                break;
            }
    }

    // The value with its blanks removed; nothing when the key is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const
    {
        const int index = FindKey(section, key).keyLine;
        if (index < 0)
            return std::nullopt;
        const QByteArray &text = lines[index].text;
        return QString::fromUtf8(text.mid(text.indexOf('=') + 1)).trimmed();
    }

    void SetValue(const QString &section, const QString &key, const QString &value)
    {
        const Position found = FindKey(section, key);
        if (found.keyLine >= 0) {
            QByteArray &text = lines[found.keyLine].text;
            text = text.left(text.indexOf('=')).trimmed() + '=' + value.toUtf8();
        } else if (found.sectionEnd >= 0) {
            Insert(found.sectionEnd, key + QLatin1Char('=') + value);
        } else {
            if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty())
                Insert(lines.size(), QString());
            Insert(lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
            Insert(lines.size(), key + QLatin1Char('=') + value);
        }
    }

    QByteArray Content() const
    {
        QByteArray content = byteOrderMark;
        for (const TLine &line : lines)
            content += line.text + line.ending;
        return content;
    }

private:
    struct TLine {
        QByteArray text;    // without its line end
        QByteArray ending;  // "\r\n", "\n", "\r" or nothing for a last line without one
    };
    struct Position {
        int keyLine = -1;     // the key's line
        int sectionEnd = -1;  // where a new key of the first matching section goes
    };

    // Where the line that begins at start ends: at CR LF, LF or CR, whichever
    // comes first, or at the end of the content. Its line end goes to ending.
    static qsizetype LineEnd(const QByteArray &content, qsizetype start, QByteArray &ending)
    {
        for (qsizetype index = start; index < content.size(); ++index) {
            if (content[index] == '\n') {
                ending = QByteArrayLiteral("\n");
                return index;
            }
            if (content[index] == '\r') {
                ending = content.mid(index, 2) == "\r\n" ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
                return index;
            }
        }
        ending.clear();
        return content.size();
    }

    static bool IsSectionLine(const QByteArray &trimmed) { return trimmed.startsWith('[') && trimmed.endsWith(']'); }

    static bool SameName(const QByteArray &name, const QString &wanted)
    {
        return QString::fromUtf8(name.trimmed()).compare(wanted, Qt::CaseInsensitive) == 0;
    }

    // A new line in the file's own line ends; the line before it gets one when it had none.
    void Insert(int index, const QString &text)
    {
        if (index > 0 && lines[index - 1].ending.isEmpty())
            lines[index - 1].ending = newLine;
        lines.insert(index, TLine{text.toUtf8(), newLine});
        // Where that would be read back joined with a neighbour, CR LF, which
        // joins with nothing.
        if (JoinsNeighbour(index))
            lines[index].ending = QByteArrayLiteral("\r\n");
    }

    // Whether the line at index would be read back joined with a neighbour:
    // a lone CR followed by an empty line ending in LF reads as one CR LF.
    bool JoinsNeighbour(int index) const
    {
        const auto crThenEmptyLf = [this](int first) {
            return first >= 0 && first + 1 < lines.size() && lines[first].ending == "\r"
                   && lines[first + 1].text.isEmpty() && lines[first + 1].ending == "\n";
        };
        return crThenEmptyLf(index - 1) || crThenEmptyLf(index);
    }

    Position FindKey(const QString &section, const QString &key) const
    {
        Position found;
        bool inSection = false;
        bool inFirstSection = false;
        for (int index = 0; index < lines.size(); ++index) {
            const QByteArray trimmed = lines[index].text.trimmed();
            if (IsSectionLine(trimmed)) {
                inSection = SameName(trimmed.mid(1, trimmed.size() - 2), section);
                inFirstSection = inSection && found.sectionEnd < 0;
                if (inFirstSection)
                    found.sectionEnd = index + 1;
                continue;
            }
            if (!inSection || trimmed.isEmpty())
                continue;
            if (inFirstSection)
                found.sectionEnd = index + 1;
            if (trimmed.contains('=') && SameName(trimmed.left(trimmed.indexOf('=')), key)) {
                found.keyLine = index;
                return found;
            }
        }
        return found;
    }

    static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

    QByteArray byteOrderMark;
    QList<TLine> lines;
    QByteArray newLine = QByteArrayLiteral("\n");
};

int32_t ReadInteger(const TIniText &ini, const QString &section, const QString &key, int32_t fallback)
{
    bool ok = false;
    const int32_t value = ini.Value(section, key).value_or(QString()).toInt(&ok, 10);
    return ok ? value : fallback;
}

// True when the text begins with "1", false for any other text, the
// fallback when the key is missing or empty.
bool ReadBoolean(const TIniText &ini, const QString &section, const QString &key, bool fallback)
{
    const QString text = ini.Value(section, key).value_or(QString());
    return text.isEmpty() ? fallback : text.startsWith(QLatin1Char('1'));
}

QString ReadText(const TIniText &ini, const QString &section, const QString &key, const QString &fallback)
{
    return ini.Value(section, key).value_or(fallback);
}

QString SettingsPath() { return QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.ini")); }

bool ReadContent(const QString &path, QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return true;
}

// A hand-edited file may hold any number: each value is brought into the
// range the settings dialog offers, so that no index conversion overflows
// (a memory index shifts, a timer index multiplies) and the board has a size.
void KeepInOfferedRanges(TSettings &settings)
{
    settings.VariantIndex = std::clamp(settings.VariantIndex, 0, 3);
    settings.TimerIndex = std::clamp(settings.TimerIndex, 0, 11);
    settings.MemoryIndex = std::clamp(settings.MemoryIndex, 0, 12);
    settings.Cores = std::clamp(settings.Cores, 1, std::max(1, QThread::idealThreadCount()));
    settings.SearchDepth = std::clamp(settings.SearchDepth, 1, 50);
    settings.BoardSize = std::clamp(settings.BoardSize, 0, 3);
}

QString Number(int32_t value) { return QString::number(value); }
QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

void TfmMain::ReadSettings()
{
    const TSettings defaults;
    QByteArray content;
    if (!QFile::exists(SettingsPath()) || !ReadContent(SettingsPath(), content)) {
        Settings = defaults;
        return;
    }
    const TIniText ini(content);
    const QString player = QStringLiteral("Player"), rule = QStringLiteral("Rule");
    const QString engine = QStringLiteral("Stockfish"), tabok = QStringLiteral("Tabok");
    Settings.PlayerName = ReadText(ini, player, QStringLiteral("Name"), defaults.PlayerName);
    Settings.VariantIndex = ReadInteger(ini, rule, QStringLiteral("VariantIndex"), defaults.VariantIndex);
    Settings.TimerIndex = ReadInteger(ini, rule, QStringLiteral("TimerIndex"), defaults.TimerIndex);
    Settings.MemoryIndex = ReadInteger(ini, engine, QStringLiteral("MemoryIndex"), defaults.MemoryIndex);
    Settings.Cores = ReadInteger(ini, engine, QStringLiteral("Cores"), defaults.Cores);
    Settings.SearchDepth = ReadInteger(ini, engine, QStringLiteral("SearchDepth"), defaults.SearchDepth);
    Settings.BoardImage = ReadInteger(ini, tabok, QStringLiteral("BoardImage"), defaults.BoardImage);
    Settings.BoardSize = ReadInteger(ini, tabok, QStringLiteral("BoardSize"), defaults.BoardSize);
    Settings.PiecesImage = ReadInteger(ini, tabok, QStringLiteral("PiecesImage"), defaults.PiecesImage);
    Settings.PlaySound = ReadBoolean(ini, tabok, QStringLiteral("PlaySound"), defaults.PlaySound);
    Settings.AutoRotate = ReadBoolean(ini, tabok, QStringLiteral("AutoRotate"), defaults.AutoRotate);
    KeepInOfferedRanges(Settings);
}

bool TfmMain::WriteSettings()
{
    const QString folder = SettingsFolder();
    const QString path = SettingsPath();
    const auto fail = [this](const QString &message) {
        QMessageBox::critical(this, tr("Tabok Janggi"), message);
        return false;
    };
    if (!QDir().mkpath(folder))
        return fail(tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
    // Whatever the file holds besides our keys is written back unchanged.
    QByteArray content;
    if (QFile::exists(path) && !ReadContent(path, content))
        return fail(tr("Cannot read the file %1.").arg(QDir::toNativeSeparators(path)));

    TIniText ini(content);
    // A line break in the name would start a line of its own in the file.
    QString name = Settings.PlayerName;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ini.SetValue(QStringLiteral("Player"), QStringLiteral("Name"), name);
    ini.SetValue(QStringLiteral("Rule"), QStringLiteral("VariantIndex"), Number(Settings.VariantIndex));
    ini.SetValue(QStringLiteral("Rule"), QStringLiteral("TimerIndex"), Number(Settings.TimerIndex));
    ini.SetValue(QStringLiteral("Stockfish"), QStringLiteral("MemoryIndex"), Number(Settings.MemoryIndex));
    ini.SetValue(QStringLiteral("Stockfish"), QStringLiteral("Cores"), Number(Settings.Cores));
    ini.SetValue(QStringLiteral("Stockfish"), QStringLiteral("SearchDepth"), Number(Settings.SearchDepth));
    ini.SetValue(QStringLiteral("Tabok"), QStringLiteral("BoardImage"), Number(Settings.BoardImage));
    ini.SetValue(QStringLiteral("Tabok"), QStringLiteral("BoardSize"), Number(Settings.BoardSize));
    ini.SetValue(QStringLiteral("Tabok"), QStringLiteral("PiecesImage"), Number(Settings.PiecesImage));
    ini.SetValue(QStringLiteral("Tabok"), QStringLiteral("PlaySound"), Flag(Settings.PlaySound));
    ini.SetValue(QStringLiteral("Tabok"), QStringLiteral("AutoRotate"), Flag(Settings.AutoRotate));

    const QString reason = WriteWholeFile(path, ini.Content());
    if (!reason.isEmpty())
        return fail(tr("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(path), reason));
    return true;
}
