// Saving the game as a PGN file and loading a record for replay.
#include "umain.h"

#include "common/ufilewrite.h"
#include "common/upgnreader.h"
#include "common/upgnwriter.h"
#include "common/usavefolder.h"
#include "main/umessage.h"
#include "ui_umain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QSysInfo>
#include <memory>

namespace {
QString rssaved() { return QCoreApplication::translate("TfmMain", "%s saved."); }
QString rsfailedtocreatesavedir() { return QCoreApplication::translate("TfmMain", "Failed to create save directory"); }
QString rstabokpgnreplaymode() { return QCoreApplication::translate("TfmMain", "Tabok PGN replay mode"); }
QString rsnotarecordfile()
{
    return QCoreApplication::translate("TfmMain",
                                       "Loading failure: the file is neither a PGN (.pgn) nor a GIB (.gib) file.");
}

bool MaySave(int32_t mode) { return mode == gmPlaying || mode == gmGameOver || mode == gmAnalysis; }

// A record's text as the game log shows it: one line feed between lines.
QString WithLineFeeds(QString text)
{
    // Carriage-return pairs must be replaced before lone carriage returns; the other way round,
    // "a\r\nb" would become "a\n\nb" with an empty line between. For example, "a\r\nb\rc" becomes
    // "a\nb\nc".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The game log shows a record file's first lines only: a record of the most
// moves takes far fewer, and a file of a great many (noted as unknown in the
// protocol log) would hold up the window while the log is filled.
constexpr int kGameLogLines = 5000;

QString rsmorelinesnotshown()
{
    return QCoreApplication::translate("TfmMain", "... %d more lines of the file are not shown.");
}

// The line count comes from SplitLines. With 5000 lines or fewer, the whole text is shown with
// line feeds. With 5200 lines, the first 5000 are joined by line feeds and a note follows saying
// 200 more lines are not shown.
QString GameLogText(const QString &text)
{
    const QStringList lines = SplitLines(text);
    if (lines.size() <= kGameLogLines)
        return WithLineFeeds(text);
    return lines.mid(0, kGameLogLines).join(QLatin1Char('\n')) + QLatin1Char('\n')
           + rsmorelinesnotshown().replace(QLatin1String("%d"), QString::number(lines.size() - kGameLogLines));
}
}  // namespace

bool TfmMain::EnsureSaveDir()
{
    if (MakeSaveFolder())
        return true;
    ShowTabokMessage(this, QMessageBox::NoIcon, rsfailedtocreatesavedir());
    return false;
}

void TfmMain::ShowFileError(const QString &fileName, const QString &reason)
{
    ShowTabokMessage(this, QMessageBox::Critical, FileErrorText(fileName, reason));
}

// The file's error string is shown in a message on either failure, a refused open or a failed
// read. The caller must not use bytes when this returns false.
bool TfmMain::ReadRecordFile(const QString &fileName, QByteArray &bytes)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    ShowFileError(fileName, file.errorString());
    return false;
}

// Saving is offered only while a game is played, analysed or over. A replayed record is never
// saved from here.
void TfmMain::miSavePGNClick()
{
    if (!MaySave(Game.Mode))
        return;
    if (!EnsureSaveDir())
        return;
    QFileDialog dialog(this, tr("Save game as"), SaveFolderPath(),
                       tr("All file(*.*)") + QStringLiteral(";;") + tr("Janggi PGN file(*.pgn)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pgn"));
    dialog.selectNameFilter(tr("Janggi PGN file(*.pgn)"));
    dialog.selectFile(TPgnWriter::DefaultFileName(QDateTime::currentDateTime()));
    // Only the first selected file is used. An empty selection is treated like a cancel.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveGameAs(dialog.selectedFiles().constFirst());
}

// The mode is checked again here as well as in the menu handler, so a call that does not come
// through the menu is refused too. The status line names the file only after SavePGN succeeds.
void TfmMain::SaveGameAs(const QString &fileName)
{
    if (MaySave(Game.Mode) && SavePGN(fileName))
        SetStatus(1, rssaved().replace(QLatin1String("%s"), fileName));
}

// The game log's text is what gets written, under this machine's host name as site and today's
// date. An empty error string from the writer means success.
bool TfmMain::SavePGN(const QString &fileName)
{
    TPgnWriter writer;
    writer.Site = QSysInfo::machineHostName();
    writer.Date = QDate::currentDate();
    const QString error = writer.Save(fileName, ui->mGame->toPlainText());
    if (error.isEmpty())
        return true;
    ShowFileError(fileName, error);
    return false;
}

void TfmMain::miLoadPGNClick()
{
    QFileDialog dialog(this, tr("Load Janggi PGN file"), OpenFolderPath(AppDir),
                       QStringList{tr("All Janggi files (*.pgn *.gib)"), tr("Tabok PGN file (*.pgn)"),
                                   tr("Dosa GIB file (*.gib)"), tr("All files (*)")}
                           .join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("pgn"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenRecordFile(dialog.selectedFiles().constFirst());
}

// The suffix is lowercased, so "GAME.PGN" is loaded as PGN. The graph is refreshed after every
// outcome, a failure included, because ShowReplayIndex leaves that to its caller.
void TfmMain::OpenRecordFile(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("pgn"))
        LoadPGN(fileName);
    else if (extension == QLatin1String("gib"))
        LoadGIB(fileName);
    else
        ShowLoadFailure(fileName, rsnotarecordfile());
    RefreshVisibleGraph();
}

void TfmMain::LoadPGN(const QString &fileName)
{
    QByteArray bytes;
    if (!ReadRecordFile(fileName, bytes))
        return;
    const QString text = Utf8FileText(bytes);
    ui->mLog->clear();
    LogLine(rsloadingpgn());
    // Read into a record of its own: the record on show stays whole unless
    // this one loads.
    auto record = std::make_unique<TPGN>();
    // The new record is seeded with the event, site and round of the record on show before the
    // file is read into it.
    record->Event = Pgn.Event;
    record->Site = Pgn.Site;
    record->Round = Pgn.Round;
    TPgnReader reader;
    const TPgnReadResult result = reader.Read(text, *record);
    LogLines(reader.Notes);
    // Every failing result shows its message and returns before EnterReplay. This leaves Pgn and
    // the game mode as they were.
    switch (result) {
    case TPgnReadResult::Empty:
        ShowLoadFailure(fileName, rsemptyrecordfile());
        return;
    case TPgnReadResult::NoPosition:
        ShowLoadFailure(fileName, NoStartPositionMessage(record->FEN));
        return;
    // The reader's last note is the message shown for a record with too many moves.
    case TPgnReadResult::TooManyMoves:
        ShowLoadFailure(fileName, reader.Notes.constLast());
        return;
    case TPgnReadResult::IllegalMove:
        ShowLoadFailure(fileName,
                        FormatIllegalMove(rsloadingfailureillegalmove(), reader.RefusedNumber, reader.RefusedMove));
        return;
    case TPgnReadResult::Loaded:
        LogLine(rsloadingpgndone());
        EnterReplay(*record, text, RuleText(VariantNameToIndex(record->Variant)), fileName);
        return;
    }
}

void TfmMain::ShowLoadFailure(const QString &fileName, const QString &message)
{
    ShowLoadRefusal(this, fileName, message);
    LogLine(rsloadingpgnfailure());
}

void TfmMain::EnterReplay(const TPGN &record, const QString &recordText, const QString &variantText,
                          const QString &fileName)
{
    // This must run while the mode is still the live one. LeaveLiveGame decides by Game.Mode
    // whether to send "exit" or "force", so setting gmReplay first would leave the engine
    // searching.
    LeaveLiveGame();
    Pgn = record;
    Game.Mode = gmReplay;
    ui->mGame->setPlainText(GameLogText(recordText));
    UpdateGameInfo();
    ui->laChoPlayer->setText(Pgn.White);
    ui->laHanPlayer->setText(Pgn.Black);
    ui->pnVariant->setText(variantText);
    UpdateControls();
    // Pgn must hold the new record before this call, which shows its first position.
    ShowReplayIndex(Pgn.FirstIndex);
    SetStatus(0, rstabokpgnreplaymode());
    SetStatus(1, fileName);
}

// The game on show gives way to a record: the engine stops searching for it,
// and what it still says about it is not applied (the engine-line handlers
// leave a game that is not played or analysed alone).
void TfmMain::LeaveLiveGame()
{
    // Analysis is ended with "exit", and its log is cleared and hidden. A played game only needs
    // "force" when the engine is searching or a pass awaits its answer.
    if (Game.Mode == gmAnalysis) {
        SendCommand(Engine, QStringLiteral("exit"));
        ui->mLogAnal->clear();
        ui->mLogAnal->hide();
    } else if (Game.Mode == gmPlaying && (Engine.Thinking || Engine.PassPending)) {
        SendCommand(Engine, QStringLiteral("force"));
        Engine.ForceMode = true;
    }
    Engine.Thinking = false;
    // With PassPending cleared, a later "Illegal move: " from the engine is no longer taken as the
    // refusal of a pass.
    Engine.PassPending = false;
    PassPing = 0;
    Game.PvMove.clear();
}
