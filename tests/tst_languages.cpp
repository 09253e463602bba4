// The Korean translation: built beside the program, complete, and used by
// the program's own texts.
#include "common/ucommon.h"
#include "testing.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message of a Qt .ts file, together with the context it belongs to.
struct TTsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // empty when finished
};

// The path is fixed by the build through the TABOK_KOREAN_TS macro.
QString TsSourcePath() { return QStringLiteral(TABOK_KOREAN_TS); }

// Each name element sets the current context, and each message element appends an entry that later
// source and translation elements fill in. A file that cannot be opened, or any XML error, yields
// an empty list, and the caller fails on that.
QList<TTsMessage> ReadTsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TTsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source") && !messages.isEmpty())
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The attribute is read before readElementText, which moves the reader past the start
            // element.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<TTsMessage>() : messages;
}

// Collects %1-style, %s, %d and %.Nd placeholders and sorts them, so a translation may reorder
// them: "%2 of %1" gives ["%1", "%2"].
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|[sd]|\\.\\d+d)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    return found;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private:
    QTranslator korean;

private slots:
    // Loads tabok_ko from the languages folder beside the program and installs it, so every
    // translate call in later slots goes through it.
    void initTestCase()
    {
        QVERIFY(korean.load(QStringLiteral("tabok_ko"),
                            QDir(testing::ProgramFolder()).filePath(QStringLiteral("languages"))));
        QVERIFY(QCoreApplication::installTranslator(&korean));
    }

    // Every message must be finished and non-empty, keep the same placeholders, and carry a
    // shortcut mark exactly when its source does.
    void everyTextIsTranslated()
    {
        const QList<TTsMessage> messages = ReadTsFile(TsSourcePath());
        QVERIFY2(!messages.isEmpty(), qPrintable(TsSourcePath()));
        for (const TTsMessage &message : messages) {
            const QString where = message.context + QLatin1String(": ") + message.source;
            QVERIFY2(message.type.isEmpty(), qPrintable(where + QLatin1String(" is ") + message.type));
            QVERIFY2(!message.translation.isEmpty(), qPrintable(where));
            QVERIFY2(Placeholders(message.translation) == Placeholders(message.source),
                     qPrintable(where + QLatin1String(": placeholders differ")));
            QVERIFY2(message.translation.contains(QLatin1Char('&'))
                         == message.source.contains(QLatin1Char('&')),
                     qPrintable(where + QLatin1String(": shortcut marks differ")));
        }
    }

    void translatesWindowTexts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("korean");
        QTest::newRow("file menu") << "&File" << "파일(&F)";
        QTest::newRow("begin") << "&Begin" << "시작(&B)";
        QTest::newRow("pass") << "&Pass" << "한수쉼(&P)";
        QTest::newRow("move now") << "&Move Now" << "즉시 착수(&M)";
        QTest::newRow("switch players") << "&Switch Players" << "선수 교체(&S)";
        QTest::newRow("back here") << "Back &Here" << "여기로 되돌리기(&H)";
        QTest::newRow("reset game") << "&Reset Game" << "다시 시작(&R)";
        QTest::newRow("no engine") << "Engine not connected" << "엔진이 연결되지 않음";
        QTest::newRow("engine command stays") << "go" << "go";
    }

    void translatesWindowTexts()
    {
        QFETCH(QString, source);
        QFETCH(QString, korean);
        // translate takes a const char*, so the source is passed as UTF-8 under the TfmMain
        // context.
        QCOMPARE(QCoreApplication::translate("TfmMain", source.toUtf8().constData()), korean);
    }

    void translatesGameTexts()
    {
        QCOMPARE(rschowon(), QStringLiteral("초 승리"));
        QCOMPARE(rshanwon(), QStringLiteral("한 승리"));
        QCOMPARE(rsdraw(), QStringLiteral("무승부"));
        // Variants 0 to 4 must all produce a translated rule text with the Korean prefix.
        for (int32_t variant = 0; variant <= 4; ++variant)
            QVERIFY2(RuleText(variant).startsWith(QStringLiteral("규칙 : ")), qPrintable(RuleText(variant)));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
