#include "umain.h"

#include "main/ubestmovecache.h"
#include "main/uengineprocess.h"
#include "main/uenginewatch.h"
#include "sound/usound.h"
#include "ui_umain.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

TfmMain *fmMain = nullptr;

namespace {
QString programFolderOverride;
const char *const kCacheNotAvailable = "Best-move cache not available: playing without it.";

// The protocol log keeps this many of its latest lines, each cut to this length.
constexpr int kProtocolLogLines = 5000;
constexpr qsizetype kProtocolLineLength = 2000;

// Engine text as it may be shown or recorded: every control character
// (tab, escape, NUL and the like) becomes a blank.
QString WithoutControlCharacters(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return clean;
}
}  // namespace

TfmMain::TfmMain(QWidget *parent)
    : QMainWindow(parent),
      GamePtr(std::make_unique<TGame>()),
      PgnPtr(std::make_unique<TPGN>()),
      Game(*GamePtr),
      Pgn(*PgnPtr),
      ui(new Ui::TfmMain)
{
    fmMain = this;
    ui->setupUi(this);
    FormCreate();
}

TfmMain::~TfmMain()
{
    FormDestroy();
    delete ui;
    if (fmMain == this)
        fmMain = nullptr;
}

QString TfmMain::SettingsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tabok Janggi"));
}

QString TfmMain::ProgramFolder()
{
    return programFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride;
}

void TfmMain::SetProgramFolder(const QString &folder) { programFolderOverride = folder; }

void TfmMain::SetStatus(int panel, const QString &text)
{
    if (panel != 0) {
        StatusPanel1->setText(text);
        return;
    }
    // A missing or silent engine stays on show whatever the game says.
    const QString trouble = EngineTroubleText();
    StatusPanel0->setText(trouble.isEmpty() ? text : trouble);
}

namespace {
// A line as the protocol log keeps it.
QString ProtocolLogLine(const QString &line)
{
    if (line.size() <= kProtocolLineLength)
        return line;
    return line.left(kProtocolLineLength) + QStringLiteral(" ...");
}
}  // namespace

void TfmMain::LogLine(const QString &line) { ui->mLog->appendPlainText(ProtocolLogLine(line)); }

void TfmMain::LogLines(const QStringList &lines)
{
    // Only the latest lines would stay: the others are never added.
    const qsizetype first = std::max<qsizetype>(0, lines.size() - kProtocolLogLines);
    if (first >= lines.size())
        return;
    QStringList kept;
    kept.reserve(lines.size() - first);
    for (qsizetype index = first; index < lines.size(); ++index)
        kept << ProtocolLogLine(lines.at(index));
    ui->mLog->appendPlainText(kept.join(QLatin1Char('\n')));
}

void TfmMain::ClearProtocolLog()
{
    ui->mLog->clear();
    if (!BestMoves || !BestMoves->IsOpen())
        LogLine(QLatin1String(kCacheNotAvailable));
}

void TfmMain::FormCreate()
{
    reMove.setPattern(QStringLiteral("(?i)move\\s+([a-i][0-9][a-i][0-9]|@@@@)"));
    reHighlight.setPattern(QStringLiteral("(?i)highlight\\s+([0-9a-zA-Z/]+)"));
    reResult.setPattern(QStringLiteral("(1\\-0|0\\-1|1/2\\-1/2|\\*)\\s*\\{(.+)\\}"));
    reThinking.setPattern(
        QStringLiteral("(\\d+)\\s([-0-9]+)\\s(\\d+)\\s(\\d+)\\s(\\d+)\\s(\\d+)\\s(\\d+)\\s+(.+)"));
    reFeature.setPattern(QStringLiteral("\\s(\\w+)=(\\d+|\".+?\")"));

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(200);
    StatusPanel1 = new QLabel(this);
    // Engine text is never taken for markup.
    StatusPanel0->setTextFormat(Qt::PlainText);
    StatusPanel1->setTextFormat(Qt::PlainText);
    ui->mLog->setMaximumBlockCount(kProtocolLogLines);
    EngineWatch = new TEngineWatch(this);
    EngineWatch->OnNoAnswer = [this] { EngineDoesNotAnswer(); };
    // Long engine lines are cut off instead of widening the window.
    StatusPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->barStatus->addWidget(StatusPanel0);
    ui->barStatus->addWidget(StatusPanel1, 1);
    timerGame = new QTimer(this);
    timerGame->setInterval(1000);
    timerAuto = new QTimer(this);
    timerAuto->setInterval(1000);
    timerDepth = new QTimer(this);
    timerDepth->setInterval(3000);
    ui->bvBoard->SetClient(this);
    ConnectActions();

    ui->pnProtoCmd->hide();
    FitNavigationRow();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    AppDir = QDir(ProgramFolder()).absolutePath() + QLatin1Char('/');
    ReadSettings();
    ApplyBoardSize();
    LoadPictures();
    SetSoundSwitch([this] { return Settings.PlaySound; });
    if (InitSounds(AppDir) >= 0)
        SetSoundVolume(25);
    ResetGameState(true);
    ShowGameIndex();
    SetPositionFromFEN(QLatin1String(kStartFEN));
    ui->pnVariant->setText(RuleText(Settings.VariantIndex));
    UpdateGameInfo();
    UpdateControls();
    OpenBestMoveCache();
    Engine.Name = QStringLiteral("Fairy-Stockfish LB");
    Engine.PingNo = 1;
    StartEngine(AppDir + QLatin1String(kEngineProgramName));
}

// On a fresh machine the settings folder does not exist yet; it is made here
// so that the cache can be copied into it. Without a cache the program plays
// on and the engine is started all the same.
void TfmMain::OpenBestMoveCache()
{
    QDir().mkpath(SettingsFolder());
    BestMoves = std::make_unique<TBestMoveCache>();
    BestMoves->OnNote = [this](const QString &note) { LogLine(note); };
    if (!BestMoves->Open(QDir(SettingsFolder()).filePath(QStringLiteral("tabok.sqlite3")), AppDir))
        LogLine(QLatin1String(kCacheNotAvailable));
}

void TfmMain::StartEngine(const QString &path)
{
    Engine.Connected = QFile::exists(path) && ProcessStart(Engine.Process, path);
    Engine.Thread = new TListener(Engine.Process, this, this);
    Engine.Thread->Mode = 1;
    if (!Engine.Connected) {
        SetStatus(0, tr("Engine not connected"));
        return;
    }
    Engine.Thread->Start();
    SendCommand(Engine, QStringLiteral("xboard"));
    SendCommand(Engine, QStringLiteral("protover 2"));
}

void TfmMain::StartFirstGame()
{
    if (!Engine.Connected)
        return;
    Engine.MemoryMB = MemoryIndexToMB(Settings.MemoryIndex);
    Engine.Cores = Settings.Cores;
    Engine.SearchDepth = Settings.SearchDepth;
    Game.TimerMinutes = TimerIndexToMinutes(Settings.TimerIndex);
    Game.Variant = VariantIndexToName(Settings.VariantIndex);
    Game.StartFEN = QLatin1String(kStartFEN);
    EngineNewGame(Engine, Game);
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfmMain::AskYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, tr("Tabok Janggi"), question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool TfmMain::FormCloseQuery()
{
    if (!Engine.Connected)
        return true;
    if (!AskYesNo(tr("Are you sure to quit?")))
        return false;
    if (Game.Mode == gmAnalysis)
        SendCommand(Engine, QStringLiteral("exit"));
    SendCommand(Engine, QStringLiteral("quit"));
    // The engine hears the commands during the wait, not after it.
    ProcessFlush(Engine.Process);
    QThread::msleep(500);
    return true;
}

void TfmMain::FormClose() { SendCommand(Engine, QStringLiteral("quit")); }

void TfmMain::FormDestroy()
{
    if (Engine.Thread) {
        Engine.Thread->Stop();
        delete Engine.Thread;
        Engine.Thread = nullptr;
    }
    if (BestMoves)
        BestMoves->Close();
    BestMoves.reset();
    ProcessStop(Engine.Process);
    SetSoundSwitch(nullptr);  // it reads this window's settings
    FreeSounds();
}

void TfmMain::HandleEngineLine(const QString &text)
{
    const QString line = WithoutControlCharacters(text);
    LogLine(QStringLiteral("< ") + line);
    // The answer to a lift's ping is bookkeeping: the lifted piece's targets stay
    // on show; so is the answer to a refused pass's ping: the refusal stays.
    // A thinking line of a position no longer analysed is only logged.
    if (RefusedPassPing != 0 && line == QStringLiteral("pong %1").arg(RefusedPassPing))
        RefusedPassPing = 0;
    else if (!EngineWatch->SettlesLift(line) && !IsStaleThinkingLine(line))
        SetStatus(1, QStringLiteral("< ") + line);
    ProcessEngineLine(line);
}

// From now on the program goes on without an engine: a game in progress ends
// unfinished and can still be saved.
void TfmMain::HandleEngineEnded()
{
    LogLine(QStringLiteral("Engine process ended."));
    EngineEnded = true;
    Engine.Connected = false;
    Engine.PassPending = false;
    PassPing = 0;
    EngineWatch->Clear();
    const QString stopped = tr("The engine stopped");
    SetStatus(1, stopped);
    GameOver(QStringLiteral("*"), stopped);
    Engine.Thinking = false;
    UpdateGameInfo();
    UpdateControls();
    SetStatus(0, QString());
}

// The window's size follows the board: there is nothing to fill a larger one.
void TfmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event) { return QMainWindow::eventFilter(watched, event); }

void TfmMain::ConnectActions()
{
    // One action per command: its button twin follows the action's enabled state.
    const std::pair<QAction *, QPushButton *> twins[] = {
        {ui->miSetup, ui->bnSetup},           {ui->miEditSetup, ui->bnEditSetup},
        {ui->miBeginGame, ui->bnBeginGame},   {ui->miCmdPass, ui->bnCmdPass},
        {ui->miPrevMove, ui->bnPrevMove},     {ui->miNextMove, ui->bnNextMove},
        {ui->miBackHere, ui->bnBackHere},     {ui->miResetGame, ui->bnResetGame},
        {ui->miSwitchPlayers, ui->bnSwitchPlayers}, {ui->miCmdMoveNow, ui->bnCmdMoveNow},
    };
    for (const auto &[action, button] : twins) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        button->setEnabled(action->isEnabled());
    }
    connect(ui->miSetup, &QAction::triggered, this, &TfmMain::miSetupClick);
    connect(ui->miEditSetup, &QAction::triggered, this, &TfmMain::miEditSetupClick);
    connect(ui->miBeginGame, &QAction::triggered, this, &TfmMain::miBeginGameClick);
    connect(ui->miAnalyze, &QAction::triggered, this, &TfmMain::miAnalyzeClick);
    connect(ui->miCmdPass, &QAction::triggered, this, &TfmMain::miCmdPassClick);
    connect(ui->miCmdMoveNow, &QAction::triggered, this, &TfmMain::miCmdMoveNowClick);
    connect(ui->miSwitchPlayers, &QAction::triggered, this, &TfmMain::miSwitchPlayersClick);
    connect(ui->miBackHere, &QAction::triggered, this, &TfmMain::miBackHereClick);
    connect(ui->miResetGame, &QAction::triggered, this, &TfmMain::miResetGameClick);
    connect(ui->miRotate180, &QAction::triggered, this, &TfmMain::miRotate180Click);
    connect(ui->miEvalGraph, &QAction::triggered, this, &TfmMain::miEvalGraphClick);
    connect(ui->miSettings, &QAction::triggered, this, &TfmMain::miSettingsClick);
    connect(ui->miAbout, &QAction::triggered, this, &TfmMain::miAboutClick);
    connect(ui->miQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui->miSavePGN, &QAction::triggered, this, &TfmMain::miSavePGNClick);
    connect(ui->miLoadPGN, &QAction::triggered, this, &TfmMain::miLoadPGNClick);
    connect(ui->miPrevMove, &QAction::triggered, this, &TfmMain::miPrevMoveClick);
    connect(ui->miNextMove, &QAction::triggered, this, &TfmMain::miNextMoveClick);
    connect(ui->bnFirst, &QPushButton::clicked, this, &TfmMain::bnFirstClick);
    connect(ui->bnPrev, &QPushButton::clicked, this, &TfmMain::bnPrevClick);
    connect(ui->bnNext, &QPushButton::clicked, this, &TfmMain::bnNextClick);
    connect(ui->bnLast, &QPushButton::clicked, this, &TfmMain::bnLastClick);
    connect(timerGame, &QTimer::timeout, this, &TfmMain::timerGameTimer);
    connect(timerAuto, &QTimer::timeout, this, &TfmMain::timerAutoTimer);
    connect(timerDepth, &QTimer::timeout, this, &TfmMain::timerDepthTimer);
    connect(ui->bnCommandSend, &QPushButton::clicked, this, &TfmMain::bnCommandSendClick);
    connect(ui->bnKorean, &QPushButton::clicked, this, &TfmMain::bnKoreanClick);
    connect(ui->bnAuto, &QPushButton::clicked, this, &TfmMain::bnAutoClick);
    SetUpCommandPanel();
}
