// Helpers for tests of the main window with the real engine.
#pragma once

#include "main/umain.h"
#include "testing.h"
#include "ui_umain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace testing {

// The protocol log's lines.
inline QStringList ProtocolLines(const TfmMain &main)
{
    return main.ui->mLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The commands sent since the log was last cleared, without the "> ".
inline QStringList SentCommands(const TfmMain &main)
{
    QStringList sent;
    for (const QString &line : ProtocolLines(main)) {
        if (line.startsWith(QLatin1String("> ")))
            sent << line.mid(2);
    }
    return sent;
}

inline bool Received(const TfmMain &main, const QString &prefix)
{
    const QStringList lines = ProtocolLines(main);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.startsWith(QLatin1String("< ") + prefix); });
}

// Records every command sent from its creation on, also across the clearing
// of the protocol log by a new game.
class TSentRecorder {
public:
    QStringList Commands;

    explicit TSentRecorder(const TfmMain &main) : log(main.ui->mLog), seen(ProtocolLines(main).size())
    {
        connection = QObject::connect(log, &QPlainTextEdit::textChanged, [this] { Take(); });
    }
    ~TSentRecorder() { QObject::disconnect(connection); }
    TSentRecorder(const TSentRecorder &) = delete;
    TSentRecorder &operator=(const TSentRecorder &) = delete;

private:
    void Take()
    {
        const QStringList lines = log->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.size() < seen)
            seen = 0;
        for (; seen < lines.size(); ++seen) {
            if (lines.at(seen).startsWith(QLatin1String("> ")))
                Commands << lines.at(seen).mid(2);
        }
    }

    QPlainTextEdit *log;
    qsizetype seen;
    QMetaObject::Connection connection;
};

// Waits for the engine's answer to the ping of that number itself, not one
// whose number merely begins the same.
inline bool WaitForPong(const TfmMain &main, int32_t number)
{
    const QString pong = QStringLiteral("< pong %1").arg(number);
    return WaitFor([&] { return ProtocolLines(main).contains(pong); });
}

// Waits until the engine answered a fresh ping, so that everything sent before
// has been read by it.
inline bool SyncWithEngine(TfmMain &main)
{
    const int32_t number = main.Engine.PingNo++;
    main.SendCommand(main.Engine, QStringLiteral("ping %1").arg(number));
    return WaitForPong(main, number);
}

// Puts the engine into a fresh game of variant in force mode at a low depth and
// clears the protocol log.
inline bool StartEngineGame(TfmMain &main, const QString &variant)
{
    for (const QString &command : {QStringLiteral("new"), QStringLiteral("variant ") + variant,
                                   QStringLiteral("sd 2"), QStringLiteral("force")})
        main.SendCommand(main.Engine, command);
    const bool synced = SyncWithEngine(main);
    main.ui->mLog->clear();
    return synced;
}

// Answers the next modal question with a button while it lives; keeps the
// question's caption, text, icon and default button for the test.
class TQuestionAnswer {
public:
    bool asked = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Looks at the question as it is shown, before it is answered.
    std::function<void(QMessageBox &)> Inspect;

    explicit TQuestionAnswer(QMessageBox::StandardButton button)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, button] { Answer(button); });
        poll.start(20);
    }

private:
    void Answer(QMessageBox::StandardButton button)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || asked)
            return;
        asked = true;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        defaultButton = box->standardButton(box->defaultButton());
        poll.stop();
        if (Inspect)
            Inspect(*box);
        box->button(button)->click();
    }

    QTimer poll;
};

}  // namespace testing
