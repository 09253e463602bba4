#include "umain.h"

#include "dialogs/usplash.h"
#include "ui_umain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>

namespace {

QString rspicturenotloaded() { return QCoreApplication::translate("TfmMain", "A picture could not be loaded: %1"); }
QString rspicturekept() { return QCoreApplication::translate("TfmMain", "The pictures on show are kept."); }
QString rspicturefallback() { return QCoreApplication::translate("TfmMain", "The first board and piece set are used instead."); }
QString rspictureblank() { return QCoreApplication::translate("TfmMain", "A plain board without pieces is shown instead."); }

constexpr int32_t kSquareSizes[] = {49, 61, 73, 98};
constexpr int32_t kEditorSquareSize = 49;
constexpr int32_t kSheetColumns = 7;
constexpr int32_t kSheetRows = 2;
constexpr QImage::Format kPictureFormat = QImage::Format_ARGB32_Premultiplied;

// Everything LoadPictures makes, built aside and installed only when complete.
struct TPictureSet {
    QImage Board, EditorBoard;
    QImage FileLabels, RankLabels, FileLabelsRotated, RankLabelsRotated;
    std::array<QImage, 32> Pieces;
};

QImage Resampled(const QImage &picture, int width, int height)
{
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ReadPicture(const QString &path, QString &error)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        error = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), reader.errorString());
        return {};
    }
    return picture.convertToFormat(kPictureFormat);
}

QImage MakeLabelStrip(int width, int height, bool horizontal, bool upright, const QColor &face)
{
    QImage canvas(horizontal ? QSize(1080, 40) : QSize(40, 1200), kPictureFormat);
    canvas.fill(face);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(32);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(192, 192, 192));
    const int count = horizontal ? 9 : 10;
    for (int i = 0; i < count; ++i) {
        const int step = upright == horizontal ? i : count - 1 - i;
        const QPoint corner = horizontal ? QPoint(120 * step + 60, 0) : QPoint(12, 120 * step + 44);
        const QChar label = horizontal ? QChar('a' + i) : QChar('0' + i);
        painter.drawText(QRect(corner, QSize(120, 120)), Qt::AlignLeft | Qt::AlignTop, QString(label));
    }
    painter.end();
    return Resampled(canvas, width, height);
}

// Cuts the 7 x 2 sheet into the pieces at the square size and at the editor's size.
bool CutPieces(const QImage &sheet, int32_t squareSize, std::array<QImage, 32> &pieces, QString &error)
{
    const int32_t cell = sheet.width() / kSheetColumns;
    if (cell != sheet.height() / kSheetRows || cell < 2) {
        error = QStringLiteral("%1 x %2").arg(sheet.width()).arg(sheet.height());
        return false;
    }
    for (int32_t code = pcHanGeneral; code <= pcChoSoldier; ++code) {
        if (code == 8)
            continue;
        const int32_t row = code / 8;
        const int32_t column = code % 8;
        const QImage cut = sheet.copy((column - 1) * cell, row * cell, cell - 1, cell - 1);
        pieces[code + 16] = cut.width() == kEditorSquareSize ? cut : Resampled(cut, kEditorSquareSize, kEditorSquareSize);
        pieces[code] = cut.width() == squareSize ? cut : Resampled(cut, squareSize, squareSize);
    }
    return true;
}

bool BuildPictures(const QString &folder, int32_t boardImage, int32_t piecesImage, int32_t squareSize,
                   int32_t labelWidth, const QColor &face, TPictureSet &set, QString &error)
{
    const QDir images(folder);
    const QString sheetPath = images.filePath(QStringLiteral("janggipieces%1.png").arg(piecesImage));
    set.Board = ReadPicture(images.filePath(QStringLiteral("janggiboard%1.png").arg(boardImage)), error);
    if (set.Board.isNull())
        return false;
    const QImage sheet = ReadPicture(sheetPath, error);
    if (sheet.isNull())
        return false;
    if (!CutPieces(sheet, squareSize, set.Pieces, error)) {
        error = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(sheetPath), error);
        return false;
    }
    set.EditorBoard = Resampled(set.Board, 9 * kEditorSquareSize, 10 * kEditorSquareSize);
    if (set.Board.size() != QSize(9 * squareSize, 10 * squareSize))
        set.Board = Resampled(set.Board, 9 * squareSize, 10 * squareSize);
    set.FileLabels = MakeLabelStrip(9 * squareSize, labelWidth, true, true, face);
    set.RankLabels = MakeLabelStrip(labelWidth, 10 * squareSize, false, true, face);
    set.FileLabelsRotated = MakeLabelStrip(9 * squareSize, labelWidth, true, false, face);
    set.RankLabelsRotated = MakeLabelStrip(labelWidth, 10 * squareSize, false, false, face);
    return true;
}

// Stand-ins of the right sizes when not even the first board and set load:
// a plain board and no piece faces, so that nothing downstream breaks.
TPictureSet BlankPictures(int32_t squareSize, int32_t labelWidth, const QColor &face)
{
    TPictureSet set;
    set.Board = QImage(9 * squareSize, 10 * squareSize, kPictureFormat);
    set.Board.fill(QColor(222, 184, 135));
    set.EditorBoard = Resampled(set.Board, 9 * kEditorSquareSize, 10 * kEditorSquareSize);
    for (int32_t code = pcHanGeneral; code <= pcChoSoldier; ++code) {
        if (code == 8)
            continue;
        set.Pieces[code] = QImage(squareSize, squareSize, kPictureFormat);
        set.Pieces[code].fill(Qt::transparent);
        set.Pieces[code + 16] = QImage(kEditorSquareSize, kEditorSquareSize, kPictureFormat);
        set.Pieces[code + 16].fill(Qt::transparent);
    }
    set.FileLabels = MakeLabelStrip(9 * squareSize, labelWidth, true, true, face);
    set.RankLabels = MakeLabelStrip(labelWidth, 10 * squareSize, false, true, face);
    set.FileLabelsRotated = MakeLabelStrip(9 * squareSize, labelWidth, true, false, face);
    set.RankLabelsRotated = MakeLabelStrip(labelWidth, 10 * squareSize, false, false, face);
    return set;
}
void InstallPictures(TfmMain &form, const TPictureSet &set)
{
    form.BoardPicture = set.Board;
    form.EditorBoardPicture = set.EditorBoard;
    form.FileLabels = set.FileLabels;
    form.RankLabels = set.RankLabels;
    form.FileLabelsRotated = set.FileLabelsRotated;
    form.RankLabelsRotated = set.RankLabelsRotated;
    form.PiecePictures = set.Pieces;
    // The buffer is opaque: without an alpha channel it is the quickest to show.
    form.BoardBuffer = form.BoardPicture.convertToFormat(QImage::Format_RGB32);
    form.HighlightLayer = QImage(form.BoardPicture.size(), kPictureFormat);
    form.HighlightLayer.fill(Qt::transparent);
    form.ArrowLayer = form.HighlightLayer.copy();
    form.HighlightsDrawn.clear();
}

// The window a message belongs over: the main window once it is on show,
// before that (at start-up) the splash.
const QWidget *WindowOnShow(const TfmMain &form)
{
    if (form.isVisible())
        return &form;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<const TfmSplash *>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

// Told in the protocol log and in a message that does not stop the program.
void ReportPictureFailure(TfmMain &form, const QString &text)
{
    form.LogLine(text);
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("TfmMain", "Tabok Janggi"), text, QMessageBox::Ok, &form);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    // Placed once shown, when the box has its final size.
    if (const QWidget *anchor = WindowOnShow(form)) {
        QRect frame = box->frameGeometry();
        frame.moveCenter(anchor->frameGeometry().center());
        box->move(frame.topLeft());
    }
}
}  // namespace

void TfmMain::ApplyBoardSize()
{
    const int32_t size = Settings.BoardSize;
    SquareSize = size >= 0 && size < 4 ? kSquareSizes[size] : kSquareSizes[0];
    HalfSquare = SquareSize / 2;
    PieceOffset = SquareSize / 2 + 1;
    LabelWidth = SquareSize / 3;
    EditorSquareSize = kEditorSquareSize;
    // The board at (8, 8), the strips below and right of it, a small margin after them.
    ui->bvBoard->setFixedSize(9 * SquareSize + LabelWidth + 15, 10 * SquareSize + LabelWidth + 12);
    centralWidget()->layout()->setAlignment(ui->bvBoard, Qt::AlignLeft | Qt::AlignTop);
    FitWindow();
}

// The window's size follows what it holds: there is nothing to fill a larger one.
void TfmMain::FitWindow()
{
    centralWidget()->layout()->activate();
    setFixedSize(minimumSizeHint());
}

bool TfmMain::LoadPictures()
{
    const QString folder = QDir(AppDir).filePath(QStringLiteral("images"));
    const QColor face = palette().color(QPalette::Button);
    TPictureSet set;
    QString error;
    if (BuildPictures(folder, Settings.BoardImage, Settings.PiecesImage, SquareSize, LabelWidth, face, set, error)) {
        InstallPictures(*this, set);
        LoadedBoardImage = Settings.BoardImage;
        LoadedPiecesImage = Settings.PiecesImage;
        return true;
    }
    const QString problem = rspicturenotloaded().arg(error) + QLatin1Char('\n');
    if (BoardPicture.size() == QSize(9 * SquareSize, 10 * SquareSize)) {
        ReportPictureFailure(*this, problem + rspicturekept());
        return false;
    }
    // The pictures on show do not fit the square size, or there are none yet:
    // the same look at the new size, else the first board and set, else blanks.
    QString note = rspicturekept();
    QString ignored;
    if (LoadedBoardImage < 0
        || !BuildPictures(folder, LoadedBoardImage, LoadedPiecesImage, SquareSize, LabelWidth, face, set, ignored)) {
        LoadedBoardImage = 0;
        LoadedPiecesImage = 0;
        note = rspicturefallback();
        if (!BuildPictures(folder, 0, 0, SquareSize, LabelWidth, face, set, ignored)) {
            set = BlankPictures(SquareSize, LabelWidth, face);
            note = rspictureblank();
        }
    }
    // The fallback is for this run only: Settings keeps the user's choice, so
    // that the settings file is not rewritten with the fallback numbers.
    InstallPictures(*this, set);
    ReportPictureFailure(*this, problem + note);
    return false;
}
