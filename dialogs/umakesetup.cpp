/*
 * Lets the user build a starting position by dragging pieces between the board and a palette of
 * pieces beside it, pick the side to move and the user's side, and save or load the position as a
 * FEN file. Cells holds board and palette together. BuildBaseImage draws the empty board and the
 * palette grid once; FormPaint composes WorkImage from that base and the current cells. The board
 * area's own paint and mouse events are routed through eventFilter: a press picks up a piece,
 * moves track it, and a release hands it to Cells.Drop, after which the FEN field is rewritten.
 * Until BuildBaseImage runs, nothing is drawn.
 */
#include "umakesetup.h"

#include "common/ufenfile.h"
#include "common/ufilewrite.h"
#include "common/usavefolder.h"
#include "sound/usound.h"
#include "ui_umakesetup.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Where the picture of the cells stands in the board area.
const QPoint kPictureOrigin(8, 8);
// BaseImage is filled with this grey first; whatever the board picture does not cover stays grey.
const QColor kPaletteGrey(128, 128, 128);
// Reset writes this text into the FEN field instead of asking Cells for it.
const char *const kClearFEN = "9/4k4/9/9/9/9/9/9/4K4/9 w 0 1";

QString FENFileFilter() { return TfmMakeSetup::tr("Janggi FEN file (*.fen)"); }
}  // namespace

// PlaySound starts as PlaySoundEffect; the drag handlers make their sounds only through it.
TfmMakeSetup::TfmMakeSetup(QWidget *parent) : QDialog(parent), PlaySound(PlaySoundEffect), ui(new Ui::TfmMakeSetup)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(800, 600);
    // The option labels wrap, so that the rule's names fit the narrow panel.
    for (QLabel *label : ui->pnOptions->findChildren<QLabel *>())
        label->setWordWrap(true);
    // The board area's paint and mouse events go to eventFilter, which does the drawing and
    // dragging here.
    ui->bvBoard->installEventFilter(this);
    // With this attribute off, Qt erases the area before each paint, so nothing stale stays around
    // the drawn picture.
    ui->bvBoard->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Ids 0 and 1 match the values NextTurn returns; any click rewrites the FEN's side to move.
    auto *nextTurn = new QButtonGroup(this);
    nextTurn->addButton(ui->rbNextTurnCho, 0);
    nextTurn->addButton(ui->rbNextTurnHan, 1);
    connect(nextTurn, &QButtonGroup::idClicked, this, &TfmMakeSetup::rgNextTurnClick);
    connect(ui->bnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->bnReset, &QPushButton::clicked, this, &TfmMakeSetup::bnResetClick);
    connect(ui->bnRotate, &QPushButton::clicked, this, &TfmMakeSetup::bnRotateClick);
    connect(ui->bnSaveFEN, &QPushButton::clicked, this, &TfmMakeSetup::bnSaveFENClick);
    connect(ui->bnLoadFEN, &QPushButton::clicked, this, &TfmMakeSetup::bnLoadFENClick);
}

TfmMakeSetup::~TfmMakeSetup()
{
    delete ui;
    if (fmMakeSetup == this)
        fmMakeSetup = nullptr;
}

void TfmMakeSetup::SetDefaults(const TSettings &settings) { ui->pnOptions->SetDefaults(settings); }

void TfmMakeSetup::SetBoardUpright(bool upright)
{
    Cells.SetUpright(upright);
    FormPaint();
}

void TfmMakeSetup::LoadPosition(const TBoard &position, int32_t side)
{
    Cells.FillFromPosition(position);
    SelectNextTurn(side == sideCho ? sideCho : sideHan);
    ShowCellsAsFEN();
    DragPiece = pcEmpty;
    FormPaint();
}

void TfmMakeSetup::BuildBaseImage(const TBoardPictures &pictures)
{
    Pictures = pictures;
    // The image holds one cell per column and row of TEditorCells, board and palette together.
    BaseImage = QImage(TEditorCells::kColumns * Cell, TEditorCells::kRows * Cell, QImage::Format_ARGB32_Premultiplied);
    BaseImage.fill(kPaletteGrey);
    QPainter painter(&BaseImage);
    // Source mode copies the board picture's pixels, alpha included, over the grey instead of
    // blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, pictures.Board);
    // The palette's grid: two lines between its columns, nine between its rows.
    painter.setPen(Qt::white);
    for (const int32_t x : {10 * Cell, 11 * Cell})
        painter.drawLine(x, 6, x, 10 * Cell - 7);
    for (int32_t i = 1; i <= 9; ++i)
        painter.drawLine(9 * Cell + 6, i * Cell, 12 * Cell - 7, i * Cell);
    painter.end();
    FormPaint();
}

QString TfmMakeSetup::FEN() const { return ui->eFEN->text(); }

int32_t TfmMakeSetup::UserPlays() const { return ui->rbUserPlaysHan->isChecked() ? 1 : 0; }

int32_t TfmMakeSetup::NextTurn() const { return ui->rbNextTurnHan->isChecked() ? 1 : 0; }

TGameOptions TfmMakeSetup::Options() const { return ui->pnOptions->Options(); }

void TfmMakeSetup::SelectNextTurn(int32_t side)
{
    (side == sideCho ? ui->rbNextTurnCho : ui->rbNextTurnHan)->setChecked(true);
}

void TfmMakeSetup::ShowCellsAsFEN() { ui->eFEN->setText(Cells.ToFEN(NextTurn() == 0 ? sideCho : sideHan)); }

// Draws the pieces into WorkImage, the dragged one left out of its cell (it
// follows the mouse), and asks for the board area to be repainted.
void TfmMakeSetup::FormPaint()
{
    // The repaint is requested first, so the area repaints even before any pictures exist. The
    // paint itself comes later, after WorkImage is rebuilt below.
    ui->bvBoard->update();
    if (BaseImage.isNull())
        return;  // no pictures yet
    // This is a copy, so hiding the dragged piece never touches Cells; the piece only really moves
    // on a successful drop.
    TEditorCells shown = Cells;
    if (DragPiece != pcEmpty)
        shown.Remove(DragRow, DragCol);
    WorkImage = BaseImage;
    QPainter painter(&WorkImage);
    painter.drawImage(0, 0, DrawPosition(Pictures, shown.Position(), shown.Upright()));
    for (int32_t row = 0; row < TEditorCells::kRows; ++row) {
        // Columns count from 1, so palette column c is drawn at x = (c - 1) * Cell. With Cell 50,
        // column 10 lands at x 450.
        for (int32_t column = TEditorCells::kFirstPaletteColumn; column <= TEditorCells::kColumns; ++column) {
            const int32_t piece = shown.At(row, column);
            if (piece != pcEmpty)
                painter.drawImage((column - 1) * Cell, row * Cell, Pictures.Pieces[piece]);
        }
    }
}

void TfmMakeSetup::PaintBoardArea(QPainter &painter) const
{
    painter.drawImage(kPictureOrigin, WorkImage);
    if (DragPiece == pcEmpty)
        return;
    // Clipping keeps the dragged piece inside the picture when the mouse nears its edge.
    painter.setClipRect(QRect(kPictureOrigin, WorkImage.size()));
    // The piece picture is drawn up and to the left of the mouse point by this shift.
    const int32_t shift = DragOffset + Cell / 10;
    painter.drawImage(kPictureOrigin + DragPoint - QPoint(shift, shift), Pictures.Pieces[DragPiece]);
}

bool TfmMakeSetup::CellAt(QPoint point, int32_t &row, int32_t &column) const
{
    // The picture starts at 8, 8. FloorDiv keeps points above or left of it negative: with Cell
    // 50, y 5 gives FloorDiv(-4, 50) = -1, which is off the board, where truncating division would
    // give row 0.
    row = FloorDiv(point.y() - 9, Cell);
    column = FloorDiv(point.x() - 9, Cell) + 1;
    return IsOnBoard(row, column, TEditorCells::kColumns);
}

bool TfmMakeSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->bvBoard)
        return QDialog::eventFilter(watched, event);
    // Returning true keeps the board area from also handling these events itself.
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(ui->bvBoard);
        PaintBoardArea(painter);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        bvBoardMouseDown(mouse->button(), mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        bvBoardMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        bvBoardMouseUp(mouse->button(), mouse->position().toPoint());
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TfmMakeSetup::bvBoardMouseDown(Qt::MouseButton button, QPoint point)
{
    int32_t row = 0;
    int32_t column = 0;
    // A press starts a drag only with the left button, with no drag under way, on a cell that
    // holds a piece.
    if (button != Qt::LeftButton || DragPiece != pcEmpty || !CellAt(point, row, column) ||
        Cells.At(row, column) == pcEmpty)
        return;
    DragPiece = Cells.At(row, column);
    DragRow = row;
    DragCol = column;
    DragPoint = point;
    FormPaint();
}

void TfmMakeSetup::bvBoardMouseMove(QPoint point)
{
    if (DragPiece == pcEmpty)
        return;
    int32_t row = 0;
    int32_t column = 0;
    DragPoint = point;
    // Inside the cells only the dragged piece moves; WorkImage stays as it is.
    if (CellAt(point, row, column)) {
        ui->bvBoard->update();
        return;
    }
    // Off the cells the drag ends at once; the piece stays where it was.
    PlaySound(seIllegal);
    DragPiece = pcEmpty;
    FormPaint();
}

void TfmMakeSetup::bvBoardMouseUp(Qt::MouseButton button, QPoint point)
{
    if (DragPiece == pcEmpty)
        return;
    int32_t row = 0;
    int32_t column = 0;
    // Drop is reached only when the release point is on a cell; its last argument tells whether
    // the released button is the left one.
    const bool dropped = CellAt(point, row, column) && Cells.Drop(DragRow, DragCol, row, column, button == Qt::LeftButton);
    if (dropped) {
        PlaySound(seMove);
        // The FEN field changes only when a piece really moved.
        ShowCellsAsFEN();
    } else {
        PlaySound(seIllegal);
    }
    DragPiece = pcEmpty;
    FormPaint();
}

void TfmMakeSetup::rgNextTurnClick() { ShowCellsAsFEN(); }

void TfmMakeSetup::bnResetClick()
{
    Cells.Clear();
    SelectNextTurn(sideCho);
    // Reset also makes the user play Cho again.
    ui->rbUserPlaysCho->setChecked(true);
    DragPiece = pcEmpty;
    ui->eFEN->setText(QLatin1String(kClearFEN));
    FormPaint();
}

void TfmMakeSetup::bnRotateClick()
{
    Cells.Rotate();
    FormPaint();
}

void TfmMakeSetup::ShowFileError(const QString &path, const QString &reason)
{
    QMessageBox::critical(this, windowTitle(), FileErrorText(path, reason));
}

bool TfmMakeSetup::SaveFEN(const QString &path)
{
    QString error;
    if (WriteFENFile(path, FEN(), error))
        return true;
    // The callers ignore the result, so this message box is the user's only notice.
    ShowFileError(path, error);
    return false;
}

// Nothing changes unless the file's first line holds a position; the user
// is told why.
bool TfmMakeSetup::LoadFEN(const QString &path)
{
    QString line;
    QString error;
    if (!ReadFENFile(path, line, error)) {
        ShowFileError(path, error);
        return false;
    }
    TFEN parsed;
    if (!ParseFEN(line, parsed)) {
        ShowFileError(path, tr("Its first line holds no position that can be read."));
        return false;
    }
    // A loaded position is always laid in upright, whatever rotation was on show.
    Cells.SetUpright(true);
    Cells.FillFromPosition(parsed.Board);
    SelectNextTurn(parsed.SideToMove);
    // The position as read and nothing around it: the engine is sent what the board shows.
    ui->eFEN->setText(Cells.ToFEN(parsed.SideToMove, parsed.HalfMoves, parsed.FullMoves));
    DragPiece = pcEmpty;
    FormPaint();
    return true;
}

void TfmMakeSetup::bnSaveFENClick()
{
    // The save dialog opens in the save folder, so that folder must exist first.
    if (!MakeSaveFolder()) {
        QMessageBox::information(this, windowTitle(), tr("Failed to create save directory"));
        return;
    }
    QFileDialog dialog(this, tr("Save Janggi FEN as"), SaveFolderPath(), FENFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets .fen added.
    dialog.setDefaultSuffix(QStringLiteral("fen"));
    dialog.setViewMode(QFileDialog::Detail);
    // Only the first selected file is used.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveFEN(dialog.selectedFiles().constFirst());
}

void TfmMakeSetup::bnLoadFENClick()
{
    QFileDialog dialog(this, tr("Open Janggi FEN file"), OpenFolderPath(QCoreApplication::applicationDirPath()),
                       FENFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen, so the dialog refuses a typed name for a missing file.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("fen"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        LoadFEN(dialog.selectedFiles().constFirst());
}
