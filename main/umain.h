// The main window: board, players' panels, logs and the whole game flow.
// Its work is split over several source files, one per concern:
//   umain.cpp           creation, start-up, closing and destruction
//   umain_engine.cpp    commands to the engine and the engine's lines
//   umain_record.cpp    the game record, the game log and the end of a game
//   umain_controls.cpp  modes, enabled commands, players' panels and status
//   umain_pictures.cpp  board and piece pictures, geometry
//   umain_board.cpp     drawing the board, arrows and marks
//   umain_mouse.cpp     the user's move with the mouse
//   umain_commands.cpp  the game commands of the menus and buttons
//   umain_navigation.cpp stepping through the live game and a loaded record
//   umain_clock.cpp     the game clock and the command panel
//   umain_faults.cpp    the game flow under faults of the engine
//   umain_pgn.cpp       saving PGN files, loading records, entering replay
//   umain_gib.cpp       loading GIB files
//   umain_settings.cpp  the settings file
//   umain_settingsdialog.cpp File > Settings
#pragma once

#include "common/ucommon.h"
#include "main/uboardview.h"
#include "main/uengine.h"
#include "main/ulistener.h"

#include <QImage>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <memory>

namespace Ui {
class TfmMain;
}
class QLabel;
class QTimer;
class TBestMoveCache;
class TGibReader;

class TfmMain : public QMainWindow, public TEngineLineSink, public TBoardViewClient {
    Q_OBJECT
public:
    explicit TfmMain(QWidget *parent = nullptr);
    ~TfmMain() override;

    // --- State (public: the dialogs and the tests read it) ---
    TEngine Engine;
    QStringList Highlights;
    int32_t LiftedPiece = 0;
    int32_t LiftedRow = 0;
    int32_t LiftedCol = 0;
    QRegularExpression reMove, reHighlight, reResult, reThinking, reFeature;
    QImage BoardBuffer, HighlightLayer, ArrowLayer;
    TSettings Settings;
    QString AppDir;
    std::unique_ptr<TGame> GamePtr;
    std::unique_ptr<TPGN> PgnPtr;
    TGame &Game;
    TPGN &Pgn;
    int32_t SquareSize = 49;
    int32_t HalfSquare = 24;
    int32_t PieceOffset = 25;
    int32_t LabelWidth = 16;
    int32_t EditorSquareSize = 49;
    QImage BoardPicture, EditorBoardPicture;
    QImage FileLabels, RankLabels, FileLabelsRotated, RankLabelsRotated;
    std::array<QImage, 32> PiecePictures;
    int32_t GraphLastTop = 0;
    int32_t GraphLastLeft = 0;
    std::unique_ptr<TBestMoveCache> BestMoves;

    Ui::TfmMain *ui;
    QLabel *StatusPanel0 = nullptr;  // game state
    QLabel *StatusPanel1 = nullptr;  // last action
    QTimer *timerGame = nullptr;
    QTimer *timerAuto = nullptr;
    QTimer *timerDepth = nullptr;

    // --- Start-up and shut-down (umain.cpp) ---
    void StartEngine(const QString &path);
    void StartFirstGame();
    void SetStatus(int panel, const QString &text);
    // Appends a line to the protocol log.
    void LogLine(const QString &line);
    // Appends lines in one go; of many, only those the log keeps.
    void LogLines(const QStringList &lines);
    // Clears the protocol log; the note that the cache is not available stays.
    void ClearProtocolLog();
    // Asks a Yes/No question captioned "Tabok Janggi", No the default.
    bool AskYesNo(const QString &question);
    // The per-user folder of the settings file and the best-move cache.
    static QString SettingsFolder();
    // The folder of the engine, pictures and sounds: the program's own
    // folder unless another was set before the window is created (tests).
    static QString ProgramFolder();
    static void SetProgramFolder(const QString &folder);
    // Makes the settings folder when missing and opens the best-move cache.
    void OpenBestMoveCache();

    // --- Settings file (umain_settings.cpp) ---
    void ReadSettings();
    bool WriteSettings();

    // --- File > Settings (umain_settingsdialog.cpp) ---
    void miSettingsClick();

    // --- Engine commands and lines (umain_engine.cpp) ---
    void SendCommand(const TEngine &engine, const QString &command);
    void EngineNewGame(TEngine &engine, TGame &game);
    void SendUserMove(int32_t engineClock, int32_t userClock, const QString &move);
    // The engine takes the turn: thinking set, no thinking line yet, force mode left, "go".
    void EngineTurn();
    void ProcessEngineLine(const QString &line);
    void ShowThinking(int32_t depth, int32_t score, int32_t time, int32_t nodes, int32_t selDepth,
                      int32_t nps, int32_t tbHits, const QString &pv);
    void ProcessHighlight(const QString &diagram);
    void ProcessFeatures(const QString &line);
    void HandleEngineLine(const QString &line) override;
    void HandleEngineEnded() override;
    // The number of the ping whose answer accepts a pending pass, 0 for none.
    int32_t PassPing = 0;
    void HandleMoveLine(const QString &move);
    void HandleResultLine(const QString &result, const QString &reason);
    void HandleInfoString();
    void HandlePong(int32_t number);
    void AcceptPass();
    // The ping that followed a refused pass: its answer leaves the refusal on show.
    int32_t RefusedPassPing = 0;
    // A new position goes to the engine in analysis: the lines of the last one go.
    void ClearAnalysisLines();

    // --- Game record and game end (umain_record.cpp) ---
    void AddMoveToGame(const QString &move);
    void ApplyEngineMove(const QString &move);
    void CheckGameEnd();
    void GameOver(const QString &result, const QString &reason);
    // The game-log header of a new game (and Cho's leading pass when Han starts).
    void WriteGameHeader(const TEngine &engine, TGame &game);

    // --- Modes, controls and status (umain_controls.cpp) ---
    void UpdateControls();
    void UpdateGameInfo();
    void ResetGameState(bool SetUpright);
    double ChoMaterial(TBoard board) const;
    double HanMaterial(TBoard board) const;
    void MarkSideToMove(int32_t side);

    // --- Pictures and geometry (umain_pictures.cpp) ---
    void ApplyBoardSize();
    // Loads the chosen board and piece set at the current square size. All
    // pictures change together or not at all; on failure the pictures on show
    // are kept (or, with none usable, the first board and set), the user is
    // told, and the result is false. Settings keeps the user's choice either way.
    bool LoadPictures();
    // The board and piece set on show (-1 before the first load).
    int32_t LoadedBoardImage = -1;
    int32_t LoadedPiecesImage = -1;

    // --- Drawing (umain_board.cpp) ---
    void DrawCoordinates(QPainter &painter);
    void RestoreSquare(int32_t row, int32_t column);
    void DrawPiece(int32_t row, int32_t column, int32_t code, bool show);
    void DrawBoard(const TBoard &board);
    void DrawLiftedPiece(int32_t x, int32_t y);
    bool PointToSquare(int32_t x, int32_t y, int32_t &row, int32_t &column) const;
    void DrawBoardArrow(int32_t row1, int32_t column1, int32_t row2, int32_t column2, const QColor &colour);
    void ClearArrowLayer();
    void DrawMoveArrow(const TBoard &board, const QString &move, int32_t side, bool clear, const QColor &colour);
    void ShowReplayPosition(int32_t k);
    void BoardPaint(QPainter &painter) override;
    bool FindGeneral(const TBoard &board, int32_t side, int32_t &row, int32_t &column) const;
    // Repaints the board view with what the buffers hold.
    void FormPaint();
    // The position of a ply of the live game with the move that led to it.
    void DrawLivePly(int32_t ply);
    // The pieces of a ply; during a drag the lifted piece stays off its square.
    void DrawLivePieces(int32_t ply);
    // The arrow of the move that led to a ply, or none at the first ply.
    void DrawLastMoveArrow(int32_t ply);
    // The arrows at CurPly: the last move's and, at the latest ply, the
    // engine's principal move. The pieces are left as they are.
    void RedrawLiveArrows();
    // Draws the live position at CurPly with its arrows.
    void RedrawLiveBoard();
    // The mouse point of the lifted piece on the board view.
    QPoint DragPoint;
    // The targets HighlightLayer holds rings for.
    QStringList HighlightsDrawn;
    // A square's area in BoardBuffer and the layers, by the orientation.
    QRect SquareRect(int32_t row, int32_t column) const;
    // The lifted piece's area on the board view.
    QRect LiftedPieceRect() const;
    void DrawHighlights();
    bool ArrowLayerOnShow() const;

    // --- Mouse input (umain_mouse.cpp) ---
    void BoardMouseDown(Qt::MouseButton button, int x, int y) override;
    void BoardMouseMove(int x, int y) override;
    void BoardMouseUp(Qt::MouseButton button, int x, int y) override;
    bool MayLift(Qt::MouseButton button) const;
    void CancelDrag();
    void RefuseDrop(const QString &move);
    void PlayUserMove(int32_t row, int32_t column, const QString &move);
    bool FindCachedReply(QString &reply, int32_t &ply, int32_t &score);
    void PlayCachedReply(const QString &move, const QString &reply, int32_t ply, int32_t score);
    void LetEngineReply(const QString &move);
    int32_t &EngineClock();
    int32_t &HumanClock();

    // --- Game commands (umain_commands.cpp) ---
    void SetPositionFromFEN(const QString &fen);
    // The live ply counter "CurPly/LastPly".
    void ShowGameIndex();
    // Redraws the evaluation graph when its window is open.
    void RefreshVisibleGraph();
    void miSetupClick();
    void miEditSetupClick();
    void miBeginGameClick();
    void miAnalyzeClick();
    void miCmdPassClick();
    void miCmdMoveNowClick();
    void miSwitchPlayersClick();
    void miBackHereClick();
    void miResetGameClick();
    void miRotate180Click();
    void miEvalGraphClick();
    void miAboutClick();

    // --- Move navigation and replay (umain_navigation.cpp) ---
    void miPrevMoveClick();
    void miNextMoveClick();
    void bnFirstClick();
    void bnPrevClick();
    void bnNextClick();
    void bnLastClick();
    void ShowLivePly(int32_t ply);
    void ShowReplayIndex(int32_t index);
    void StepReplay(int32_t index, int32_t soundEffect);

    // --- PGN files and record loading (umain_pgn.cpp, umain_gib.cpp) ---
    void miSavePGNClick();
    // Save PGN after its dialog: writes the game log as fileName and says so.
    void SaveGameAs(const QString &fileName);
    void miLoadPGNClick();
    // Load PGN after its dialog: reads the file by its extension.
    void OpenRecordFile(const QString &fileName);
    void LoadPGN(const QString &fileName);
    void LoadGIB(const QString &fileName);
    // Takes over a record whose moves all passed and shows its first position;
    // the game log shows the record's text, of a very long one its first lines.
    void EnterReplay(const TPGN &record, const QString &recordText, const QString &variantText,
                     const QString &fileName);
    // A load failure's dialog, naming the file, then "Loading failure." in
    // the protocol log.
    void ShowLoadFailure(const QString &fileName, const QString &message);

    // --- Game clock and command panel (umain_clock.cpp) ---
    void timerGameTimer();
    void bnCommandSendClick();
    void bnKoreanClick();
    void bnAutoClick();
    void timerDepthTimer();
    void timerAutoTimer();
    void eCommandKeyPress();
    // Binds the command line's Enter to Send; safe to call more than once.
    void SetUpCommandPanel();
    int32_t AutoDepth = 6;          // search depth of the next automatic game
    int32_t AutoSetupIndex = 0;     // its start position in the chooser's list
    int32_t AutoSendsLeft = 0;      // sends left in the automatic game under way
    int32_t AutoSentAtPly = 0;      // the last ply when the last send went out
    class QTranslator *KoreanTranslator = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void FitNavigationRow();
    void FitWindow();
    void FormChangeBounds();
    // --- Faults of the engine link (umain_faults.cpp) ---
    // Whether an engine move may change the game now; says why not in reason.
    bool EngineMayMove(const QString &move, QString &reason) const;
    // The engine refused the pass pending, or a move it was told.
    void HandleIllegalMove(const QString &line);
    void TakeBackRefusedPly(const QString &move);
    // The game-state panel's text while the engine is gone or silent, else empty.
    QString EngineTroubleText() const;
    void EngineDoesNotAnswer();
    // Ends a drag with the piece back on its square and nothing sent.
    void DropLiftedPiece();
    // The successive passes that end a game under the piece-counting rules.
    void EndByPointCount();
    // Ends the game when the last two plies recorded are passes; true then.
    bool EndIfSuccessivePasses();
    // Records the user's pass that the engine has taken, searching on from it
    // unless it has ended the game; true while the game goes on after it.
    bool RecordAcceptedPass(bool engineSearches);
    class TEngineWatch *EngineWatch = nullptr;
    // The engine process has ended: the program goes on without it.
    bool EngineEnded = false;
    // The ply of the last move told to the engine with "usermove", -1 for none.
    int32_t SentMovePly = -1;
    // Whether that move was a reply from the best-move cache.
    bool SentMoveCached = false;
    // The engine's search was started by "go": its own move may be missing
    // from its board when the search ends before "go" has returned.
    bool EngineReplyFollowsGo = false;
    // After a reply to "go", tells the engine the position after its move.
    void KeepEngineBoardInStep();
    // The earliest ply the engine can go back to with "undo".
    int32_t EngineHistoryPly = 0;
    // Sets the engine's board to the position of a ply; its history starts there.
    void SendPositionOfPly(int32_t ply);
    // Takes the engine back to the ply on show, by "undo" where its history reaches.
    void TakeEngineBackToShownPly();
    // Sends "ping" with the next number, and gives that number.
    int32_t SendPing();
    // Whether thinking lines are about the game and position on show.
    bool ThinkingIsCurrent() const;
    bool IsStaleThinkingLine(const QString &line) const;
    // Tells an engine that may still be searching that the game has ended.
    void TellEngineGameOver(const QString &result, const QString &reason);

    void ShowNewLook();
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void ConnectActions();
    // Makes the save folder when missing; tells the user when it cannot.
    bool EnsureSaveDir();
    bool SavePGN(const QString &fileName);
    void ShowFileError(const QString &fileName, const QString &reason);
    // Reads a whole record file; tells the user and gives false when it cannot.
    bool ReadRecordFile(const QString &fileName, QByteArray &bytes);
    void LeaveLiveGame();
    // Reads the chosen game of a GIB file into replay.
    void LoadGibGame(const TGibReader &reader, int index, const QString &fileName);
};

extern TfmMain *fmMain;
