// Helpers for the tests of the main window and its small dialogs.
#pragma once

#include "main/umain.h"
#include "testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace testing {

// Points the per-user folders at a temporary folder before anything reads
// them, then runs the test object.
template <typename TestObject>
int RunWithTemporaryHome(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, QDir(home.path()).filePath(QLatin1String(variable)).toUtf8());
    QApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

// A program folder like the real one but without the engine launcher.
inline bool MakeFolderWithoutEngine(const QString &folder)
{
    const QDir program(ProgramFolder());
    for (const QFileInfo &entry : program.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QLatin1String("stockfish"))
            continue;
        if (!QFile::link(entry.absoluteFilePath(), QDir(folder).filePath(entry.fileName())))
            return false;
    }
    return true;
}

// Answers the next modal message box with a button and keeps its text, so
// that a test can tell whether one was shown at all.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) : answer(answer)
    {
        connect(&poll, &QTimer::timeout, this, [this] { Answer(); });
        poll.start(20);
    }

    int shown = 0;
    QString text;
    QString title;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

private:
    void Answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++shown;
        text = box->text();
        title = box->windowTitle();
        defaultButton = box->standardButton(box->defaultButton());
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton answer;
    QTimer poll;
};

// The lines of the protocol log.
inline QStringList ProtocolLines(TfmMain &window)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("mLog"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace testing

#define TABOK_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) { return testing::RunWithTemporaryHome<TestObject>(argc, argv); }
