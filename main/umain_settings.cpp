#include "umain.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSaveFile>
#include <optional>

namespace {
// An ini file kept line by line, so that sections, keys and comments this
// program does not know survive a rewrite. Section and key names match
// without regard to case; the first matching key wins.
class TIniText {
public:
    explicit TIniText(QStringList fileLines = {}) : lines(std::move(fileLines)) {}

    // The value with its blanks removed; nothing when the key is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const
    {
        const int index = FindKey(section, key).keyLine;
        if (index < 0)
            return std::nullopt;
        return lines[index].section(QLatin1Char('='), 1).trimmed();
    }

    void SetValue(const QString &section, const QString &key, const QString &value)
    {
        const Position found = FindKey(section, key);
        if (found.keyLine >= 0) {
            const QString storedKey = lines[found.keyLine].section(QLatin1Char('='), 0, 0).trimmed();
            lines[found.keyLine] = storedKey + QLatin1Char('=') + value;
        } else if (found.sectionEnd >= 0) {
            lines.insert(found.sectionEnd, key + QLatin1Char('=') + value);
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
        }
    }

    QByteArray ToUtf8() const { return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(); }

private:
    struct Position {
        int keyLine = -1;     // the key's line
        int sectionEnd = -1;  // where a new key of the first matching section goes
    };

    static bool IsSectionLine(const QString &trimmed)
    {
        return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
    }

    Position FindKey(const QString &section, const QString &key) const
    {
        Position found;
        bool inSection = false;
        bool inFirstSection = false;
        for (int index = 0; index < lines.size(); ++index) {
            const QString trimmed = lines[index].trimmed();
            if (IsSectionLine(trimmed)) {
                const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
                inSection = name.compare(section, Qt::CaseInsensitive) == 0;
                inFirstSection = inSection && found.sectionEnd < 0;
                if (inFirstSection)
                    found.sectionEnd = index + 1;
                continue;
            }
            if (!inSection || trimmed.isEmpty())
                continue;
            if (inFirstSection)
                found.sectionEnd = index + 1;
            if (trimmed.contains(QLatin1Char('='))
                && trimmed.section(QLatin1Char('='), 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
                found.keyLine = index;
                return found;
            }
        }
        return found;
    }

    QStringList lines;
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

bool ReadLines(const QString &path, QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return true;
}

QString Number(int32_t value) { return QString::number(value); }
QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

void TfmMain::ReadSettings()
{
    const TSettings defaults;
    QStringList lines;
    if (!QFile::exists(SettingsPath()) || !ReadLines(SettingsPath(), lines)) {
        Settings = defaults;
        return;
    }
    const TIniText ini(lines);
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
    QStringList lines;
    if (QFile::exists(path) && !ReadLines(path, lines))
        return fail(tr("Cannot read the file %1.").arg(QDir::toNativeSeparators(path)));

    TIniText ini(lines);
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

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ini.ToUtf8()) < 0 || !file.commit())
        return fail(tr("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return true;
}
