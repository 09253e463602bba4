// The game clock, and the hidden command panel of the protocol page: a free
// command line to the engine, the switch to Korean and the automatic run that
// fills the best-move cache with engine games.
#include "umain.h"

#include "dialogs/uselectsetup.h"
#include "ui_umain.h"

#include <QDir>
#include <QTimer>
#include <QTranslator>

namespace {
constexpr int32_t kClockTick = 100;        // centiseconds a second
constexpr int32_t kExtraTime = 30000;      // five minutes for both when one runs out
constexpr int32_t kFirstAutoDepth = 6;
constexpr int32_t kLastAutoDepth = 30;
constexpr int32_t kAutoDepthStep = 2;
constexpr int32_t kSendsPerAutoGame = 30;

// Loads the Korean texts from where the start-up looks for translations.
bool LoadKorean(QTranslator &translator, const QString &programFolder)
{
    for (const char *folder : {"languages", "locale"}) {
        if (translator.load(QStringLiteral("tabok_ko"), QDir(programFolder).filePath(QLatin1String(folder))))
            return true;
    }
    return false;
}
}  // namespace

void TfmMain::timerGameTimer()
{
    if (Game.Mode != gmPlaying && Game.Mode != gmAnalysis)
        return;
    // The side to move at the latest ply pays, whichever ply is on show.
    int32_t &clock = IsEven(Game.LastPly) ? Game.ChoClock : Game.HanClock;
    clock -= kClockTick;
    if (Game.ChoClock < 0 || Game.HanClock < 0) {
        Game.ChoClock += kExtraTime;
        Game.HanClock += kExtraTime;
    }
    UpdateGameInfo();
}

void TfmMain::SetUpCommandPanel()
{
    connect(ui->eCommand, &QLineEdit::returnPressed, this, &TfmMain::eCommandKeyPress, Qt::UniqueConnection);
}

void TfmMain::eCommandKeyPress() { ui->bnCommandSend->click(); }

void TfmMain::bnCommandSendClick() { SendCommand(Engine, ui->eCommand->text()); }

void TfmMain::bnKoreanClick()
{
    if (!KoreanTranslator) {
        auto *translator = new QTranslator(this);
        if (!LoadKorean(*translator, AppDir)) {
            delete translator;
            LogLine(QStringLiteral("Korean translation not found."));
            return;
        }
        KoreanTranslator = translator;
        QCoreApplication::installTranslator(KoreanTranslator);
    }
    // The form's texts come back from the translation; the texts set while
    // running are set again, the engine's name in the caption kept.
    const QString caption = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(caption);
    FitNavigationRow();
    FitWindow();
    const int32_t variant = VariantNameToIndex(Game.Variant);
    ui->pnVariant->setText(RuleText(variant >= 0 ? variant : Settings.VariantIndex));
    ShowGameIndex();
    UpdateGameInfo();
    UpdateControls();
}

void TfmMain::bnAutoClick()
{
    if (!Engine.Connected || !fmSelectSetup)
        return;
    if (timerDepth->isActive()) {
        timerDepth->stop();
        timerAuto->stop();
        return;
    }
    AutoDepth = kFirstAutoDepth;
    AutoSetupIndex = 0;
    timerDepth->start();
}

void TfmMain::timerDepthTimer()
{
    if (timerAuto->isActive())
        return;
    if (AutoDepth > kLastAutoDepth || !fmSelectSetup) {
        timerDepth->stop();
        return;
    }
    Engine.SearchDepth = AutoDepth;
    const QStringList &startFENs = TfmSelectSetup::StartFENs();
    Game.StartFEN = startFENs.value(AutoSetupIndex);
    if (AutoSetupIndex >= startFENs.size() - 1) {
        AutoSetupIndex = 0;
        AutoDepth += kAutoDepthStep;
    } else {
        ++AutoSetupIndex;
    }
    ResetGameState(false);
    Game.ChoClock = Game.TimerMinutes * 6000;
    Game.HanClock = Game.ChoClock;
    ShowGameIndex();
    SetPositionFromFEN(Game.StartFEN);
    UpdateControls();
    EngineNewGame(Engine, Game);
    miBeginGameClick();
    ui->bnCommandSend->setEnabled(true);
    AutoSendsLeft = kSendsPerAutoGame;
    AutoSentAtPly = Game.LastPly;
    timerAuto->start();
}

void TfmMain::timerAutoTimer()
{
    if (Game.Mode != gmPlaying || AutoSendsLeft <= 0) {
        AutoSendsLeft = 0;
        timerAuto->stop();
        return;
    }
    // Send stays disabled from a send until the engine's reply is recorded.
    if (!ui->bnCommandSend->isEnabled()) {
        if (Game.LastPly <= AutoSentAtPly)
            return;
        ui->bnCommandSend->setEnabled(true);
    }
    --AutoSendsLeft;
    ui->bnCommandSend->setEnabled(false);
    AutoSentAtPly = Game.LastPly;
    bnCommandSendClick();
}
