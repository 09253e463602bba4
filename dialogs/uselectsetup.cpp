/*
 * Shows three grids of positions: the Cho and Han start setups and the Bakbo puzzles. A delegate
 * paints each cell from a picture drawn on first use and kept until SetPictures brings other
 * pictures. Choosing a cell stores its index for its tab, sets the user's side, the FEN and name
 * labels, and redraws the preview, which is painted onto pnBoard through the event filter. Each
 * showing chooses the front tab's remembered cell again, so ChosenFEN holds that tab's cell or
 * whichever cell was chosen last.
 */
#include "uselectsetup.h"

#include "dialogs/upictures.h"
#include "ui_uselectsetup.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>

TfmSelectSetup *fmSelectSetup = nullptr;

namespace {
// Cells are numbered row by row over four columns: cell n sits at row n / 4, column n % 4.
constexpr int kGridColumns = 4;
constexpr int kCellWidth = 130;
constexpr int kCellHeight = 142;
constexpr int kCellPictureSide = 100;
constexpr int kSetupCells = 16;
// 45 puzzles need 12 rows, or 48 cells, so the last three cells have no position.
constexpr int kBakboCells = 45;
// The preview is stretched to exactly this size, its aspect ratio ignored.
constexpr QSize kPreviewSize(221, 245);
constexpr QPoint kPreviewCorner(3, 3);

QString rsgamenotselected() { return TfmSelectSetup::tr("Game not selected"); }

QStringList MakeSetupFENs()
{
    const char *const hanRanks[] = {"rhea1aher", "rhea1aehr", "reha1aher", "reha1aehr"};
    const char *const choRanks[] = {"RHEA1AHER", "RHEA1AEHR", "REHA1AHER", "REHA1AEHR"};
    QStringList fens;
    // Cho outer, Han inner, so entry 4 c + h holds Cho rank c with Han rank h; entry 6 is Cho rank
    // 1 with Han rank 2.
    for (const char *cho : choRanks)
        for (const char *han : hanRanks)
            fens << QStringLiteral("%1/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/%2 w 0 1")
                        .arg(QLatin1String(han), QLatin1String(cho));
    return fens;
}

// On the Han tab the row chooses Cho's back rank and the column Han's.
QStringList MakeHanTabFENs()
{
    const QStringList &start = TfmSelectSetup::StartFENs();
    QStringList fens;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            fens << start.at(a + 4 * b);
    return fens;
}
}  // namespace

// Paints a grid cell: the position picture on white, or on olive when the
// cell is the chosen one, with its name below. Cells without a position
// (the Bakbo grid's last three) keep the grid's empty painting.
class TfmSelectSetup::TCellDelegate : public QStyledItemDelegate {
public:
    TCellDelegate(TfmSelectSetup &dialog, TSetupTab tab) : QStyledItemDelegate(&dialog), dialog(dialog), tab(tab) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Cells past the tab's count return without painting.
        const int cell = index.row() * kGridColumns + index.column();
        if (cell >= dialog.CellCount(tab))
            return;
        const QRect &rect = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(rect, selected ? QColor(128, 128, 0) : QColor(Qt::white));
        const QImage &picture = dialog.CellPicture(tab, cell);
        // The picture is centred and raised 10 pixels: with a 142-pixel cell and a 100-pixel
        // picture it spans y 11 to 111, above the name at 115.
        painter->drawImage(rect.left() + (rect.width() - picture.width()) / 2,
                           rect.top() + (rect.height() - picture.height()) / 2 - 10, picture);
        painter->setPen(selected ? QColor(255, 255, 0) : QColor(128, 128, 128));
        painter->setFont(option.font);
        painter->drawText(QRect(rect.left() + 25, rect.top() + 115, rect.width() - 25, rect.height() - 115),
                          Qt::AlignLeft | Qt::AlignTop, dialog.CellName(tab, cell));
        painter->restore();
    }

private:
    TfmSelectSetup &dialog;
    TSetupTab tab;
};

TfmSelectSetup::TfmSelectSetup(QWidget *parent) : QDialog(parent), ui(new Ui::TfmSelectSetup)
{
    // Registered before setupUi builds the widgets.
    LoadBuiltInPictures();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 600);
    FormCreate();
}

TfmSelectSetup::~TfmSelectSetup()
{
    delete ui;
    if (fmSelectSetup == this)
        fmSelectSetup = nullptr;
}

const QStringList &TfmSelectSetup::StartFENs()
{
    // Built once on the first call and shared by every dialog afterwards.
    static const QStringList fens = MakeSetupFENs();
    return fens;
}

const QStringList &TfmSelectSetup::HanFENs()
{
    static const QStringList fens = MakeHanTabFENs();
    return fens;
}

const QStringList &TfmSelectSetup::ChoNames()
{
    // One name per Cho-tab cell, read by CellName at the cell's index.
    static const QStringList names = {
        "C01_heheHEHE", "C02_heehHEHE", "C03_ehheHEHE", "C04_ehehHEHE", "C05_heheHEEH", "C06_heehHEEH",
        "C07_ehheHEEH", "C08_ehehHEEH", "C09_heheEHHE", "C10_heehEHHE", "C11_ehheEHHE", "C12_ehehEHHE",
        "C13_heheEHEH", "C14_heehEHEH", "C15_ehheEHEH", "C16_ehehEHEH"};
    return names;
}

const QStringList &TfmSelectSetup::HanNames()
{
    static const QStringList names = {
        "H01_EHEHeheh", "H02_HEEHeheh", "H03_EHHEeheh", "H04_HEHEeheh", "H05_EHEHheeh", "H06_HEEHheeh",
        "H07_EHHEheeh", "H08_HEHEheeh", "H09_EHEHehhe", "H10_HEEHehhe", "H11_EHHEehhe", "H12_HEHEehhe",
        "H13_EHEHhehe", "H14_HEEHhehe", "H15_EHHEhehe", "H16_HEHEhehe"};
    return names;
}

const QStringList &TfmSelectSetup::BakboFENs()
{
    static const QStringList fens = {
        "1e7/1R1aa4/3k5/4R4/9/5H3/1cp1P1r2/2H6/3KA4/2EA5 w 0 1",
        "1H2k4/4c4/9/9/9/9/5PP2/5C3/4A4/4CK3 w 0 1",
        "3k5/5a3/4R4/3h2E2/3H5/9/9/4CA3/4A4/4K4 w 0 1",
        "4k4/3aa4/2P1P4/7E1/5R3/9/9/9/4A4/4K4 w 0 1",
        "5k3/1C1P2H2/5a3/9/2C6/1E1E5/9/9/3AA4/4K4 w 0 1",
        "4ck3/4a4/5a3/5P3/9/5CP2/9/4CH3/4K4/7R1 w 0 1",
        "9/3kc4/2R5h/9/p8/9/2pC3P1/3A5/4K4/5A3 w 0 1",
        "9/9/3k5/4R1E2/4e4/1PP6/9/9/4K4/3A1A3 w 0 1",
        "5k3/9/4Rr3/9/9/9/9/4C4/4K4/5A3 w 0 1",
        "3ck4/9/4P4/9/3pHe3/9/9/9/4AA3/4K4 w 0 1",
        "4R4/3k1a3/2ca5/9/9/3H5/6P1P/9/3CK4/3A1A3 w 0 1",
        "9/9/3k5/4HP3/9/P8/9/4C4/3AA4/5K3 w 0 1",
        "4R4/9/5k3/9/9/9/9/5C3/9/5K3 w 0 1",
        "4R4/3k5/9/2eC3P1/9/9/1PP6/2H6/3KA4/5C3 w 0 1",
        "9/3k5/4R4/9/9/9/9/3A1E3/9/4K4 w 0 1",
        "5a3/4a4/3k5/4C4/9/9/E2cR1P2/4KR3/9/c8 w 0 1",
        "3k5/2C2aH2/2P1R4/9/9/9/7P1/9/9/3A1K3 w 0 1",
        "7R1/3k5/4aE3/5H3/9/3E2H2/9/3K5/9/5A3 w 0 1",
        "5k3/9/1P3P3/9/9/9/9/4c1p2/3AA4/3CCK3 w 0 1",
        "4k4/3r5/4P4/9/9/9/9/9/3AA4/3CCK3 w 0 1",
        "3ka1R2/9/4P4/9/9/7E1/9/9/4K4/4AA3 w 0 1",
        "4c4/5k3/9/7E1/3H5/4C4/E8/9/3AKA3/9 w 0 1",
        "4k4/R2a1h3/4c4/9/1E7/9/2P2P1P1/4C4/4A4/3AKC3 w 0 1",
        "4k4/9/9/2HH3P1/9/9/9/9/4AA3/5K3 w 0 1",
        "4k4/9/3a1R3/9/9/9/9/4C4/5A3/4K4 w 0 1",
        "3k5/1C7/3a5/4R4/1E7/9/3h5/4A4/4A4/4KC3 w 0 1",
        "5k3/9/3a3R1/9/9/9/7P1/4C4/4AA3/4K4 w 0 1",
        "2P6/3k5/7C1/5H3/C5P2/1P7/9/9/5K3/9 w 0 1",
        "9/5k3/4P4/9/3H5/9/9/9/3AA4/4K4 w 0 1",
        "9/3CCkE2/4P4/9/9/9/9/3A5/4K4/9 w 0 1",
        "3k5/9/4R4/9/5p3/9/9/9/4CAc2/4KC3 w 0 1",
        "7c1/5k3/7R1/9/9/1P7/9/3AA4/3C5/4K4 w 0 1",
        "5k3/9/1P2a4/9/C8/4R4/2P6/9/4K4/9 w 0 1",
        "3k5/3a5/9/2P1R4/9/9/2PP5/3C5/3AA4/1E1K5 w 0 1",
        "9/3k5/4P4/3c2E2/3C5/9/3P5/4C4/4A4/4K4 w 0 1",
        "9/9/3k5/9/9/6H2/3CE4/9/3KAA3/9 w 0 1",
        "9/5k3/9/5HP2/9/9/6E2/4C4/5A3/4AK3 w 0 1",
        "9/3k5/4H4/9/2E2H3/9/9/5A3/4A4/5K3 w 0 1",
        "9/4kaH2/9/2H6/2E3P2/9/5P1P1/9/4A4/3AKC3 w 0 1",
        "5k3/9/9/2P6/6R2/8P/9/3K5/9/3C5 w 0 1",
        "3k5/9/9/7E1/5H3/9/4E4/9/4K4/4AA3 w 0 1",
        "1E2k4/3P5/9/9/9/9/9/9/4A4/3CK4 w 0 1",
        "4k4/5C3/4H4/5H3/9/9/9/9/4A4/4K4 w 0 1",
        "9/3k5/9/5H3/9/9/3CE4/9/3KAA3/9 w 0 1",
        "4hH3/3k5/9/1E3H3/9/9/9/5K3/9/9 w 0 1"};
    return fens;
}

QString TfmSelectSetup::BakboName(int32_t index)
{
    // Numbered from 1 and padded to two digits: index 0 gives "Bakbo Jaggi 01".
    return QStringLiteral("Bakbo Jaggi %1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

void TfmSelectSetup::FormCreate()
{
    SetUpGrid(ui->sgCho, tabCho, kSetupCells);
    SetUpGrid(ui->sgHan, tabHan, kSetupCells);
    SetUpGrid(ui->sgBakbo, tabBakbo, kBakboCells);
    ui->pgSetup->setCurrentIndex(tabCho);
    // pnBoard's paint events pass through eventFilter, where the preview is drawn.
    ui->pnBoard->installEventFilter(this);
    connect(ui->bnOk, &QPushButton::clicked, this, &TfmSelectSetup::bnOkClick);
    connect(ui->bnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmSelectSetup::SetUpGrid(QTableWidget *grid, TSetupTab tab, int cells)
{
    // Rounds up: 16 cells give 4 rows, 45 give 12.
    const int rows = (cells + kGridColumns - 1) / kGridColumns;
    grid->setRowCount(rows);
    grid->setColumnCount(kGridColumns);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    grid->verticalHeader()->setDefaultSectionSize(kCellHeight);
    grid->setItemDelegate(new TCellDelegate(*this, tab));
    for (int cell = 0; cell < rows * kGridColumns; ++cell) {
        auto *item = new QTableWidgetItem;
        // Cells past the count get no flags, so they cannot be selected.
        item->setFlags(cell < cells ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
        grid->setItem(cell / kGridColumns, cell % kGridColumns, item);
    }
    // Set before the signals are connected, so building a grid chooses nothing.
    grid->setCurrentCell(0, 0);
    // One null picture per cell; CellPicture draws each when its cell is first painted.
    CellPictures[tab].resize(cells);
    // A click on the highlighted cell chooses it too (it may be another tab's
    // cell that is the choice).
    const auto select = [this, tab](int row, int column) { GridSelectCell(tab, row, column); };
    connect(grid, &QTableWidget::currentCellChanged, this, select);
    connect(grid, &QTableWidget::cellClicked, this, select);
}

void TfmSelectSetup::SetDefaults(const TSettings &settings) { ui->pnOptions->SetDefaults(settings); }

void TfmSelectSetup::SetPictures(const TBoardPictures &pictures)
{
    // The same images at the same size keep every cached cell picture and the preview.
    if (pictures == Pictures)
        return;
    Pictures = pictures;
    // Nulled pictures are redrawn by CellPicture when their cells are next painted.
    for (auto &cells : CellPictures)
        for (QImage &picture : cells)
            picture = QImage();
    // The preview is drawn again with the new pictures when next shown.
    Preview = QImage();
    ui->pnBoard->update();
}

QString TfmSelectSetup::ChosenFEN() const { return ui->laFEN->text(); }

int32_t TfmSelectSetup::UserPlays() const { return ui->rbHan->isChecked() ? 1 : 0; }

TGameOptions TfmSelectSetup::Options() const { return ui->pnOptions->Options(); }

QTableWidget *TfmSelectSetup::Grid(TSetupTab tab) const
{
    switch (tab) {
    case tabCho:
        return ui->sgCho;
    case tabHan:
        return ui->sgHan;
    case tabBakbo:
        break;
    }
    // tabBakbo and any other value give the Bakbo grid.
    return ui->sgBakbo;
}

int TfmSelectSetup::CellCount(TSetupTab tab) const { return tab == tabBakbo ? kBakboCells : kSetupCells; }

QString TfmSelectSetup::CellName(TSetupTab tab, int index) const
{
    switch (tab) {
    case tabCho:
        return ChoNames().at(index);
    case tabHan:
        return HanNames().at(index);
    case tabBakbo:
        break;
    }
    return BakboName(index);
}

QString TfmSelectSetup::CellFEN(TSetupTab tab, int index) const
{
    switch (tab) {
    case tabCho:
        return StartFENs().at(index);
    case tabHan:
        return HanFENs().at(index);
    case tabBakbo:
        break;
    }
    // index must be below CellCount(tab) for every tab.
    return BakboFENs().at(index);
}

const QImage &TfmSelectSetup::CellPicture(TSetupTab tab, int index)
{
    QImage &picture = CellPictures[tab][index];
    if (picture.isNull()) {
        QImage position;
        // Without a board picture, position stays null and the cell caches a transparent square
        // until SetPictures clears it.
        if (!Pictures.Board.isNull())
            DrawPositionFromFEN(Pictures, CellFEN(tab, index), tab != tabHan, position);
        picture = FitIntoSquare(position, kCellPictureSide);
    }
    return picture;
}

// Only a chosen cell changes the choice; switching tabs does not.
void TfmSelectSetup::GridSelectCell(TSetupTab tab, int row, int column)
{
    // Used only once row and column are not negative; currentCellChanged reports -1 when the grid
    // loses its current cell.
    const int index = row * kGridColumns + column;
    if (row < 0 || column < 0)
        return;
    if (index >= CellCount(tab)) {
        // The Bakbo grid's empty cells: the highlight goes back to the choice.
        const QSignalBlocker blocker(Grid(tab));
        Grid(tab)->setCurrentCell(ChosenIndex[tab] / kGridColumns, ChosenIndex[tab] % kGridColumns);
        return;
    }
    ChosenIndex[tab] = index;
    (tab == tabHan ? ui->rbHan : ui->rbCho)->setChecked(true);
    ui->laFEN->setText(CellFEN(tab, index));
    ui->laSetup->setText(CellName(tab, index));
    // Han-tab positions are previewed turned, as their cells are drawn.
    DrawPreview(ui->laFEN->text(), tab != tabHan);
}

void TfmSelectSetup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// At every showing the active tab's remembered cell is chosen again, so that
// OK always has a position.
void TfmSelectSetup::FormActivate()
{
    const auto tab = static_cast<TSetupTab>(ui->pgSetup->currentIndex());
    const int index = ChosenIndex[tab];
    // setCurrentCell emits nothing when the cell is already current, so the choice is also made
    // directly.
    Grid(tab)->setCurrentCell(index / kGridColumns, index % kGridColumns);
    GridSelectCell(tab, index / kGridColumns, index % kGridColumns);
}

void TfmSelectSetup::bnOkClick()
{
    // Empty only while no cell has been chosen.
    if (ui->laFEN->text().isEmpty()) {
        QMessageBox::information(this, QCoreApplication::applicationName(), rsgamenotselected());
        return;
    }
    accept();
}

void TfmSelectSetup::DrawPreview(const QString &fen, bool upright)
{
    QImage position;
    // A missing board picture or an unreadable FEN keeps the previous preview.
    if (Pictures.Board.isNull() || !DrawPositionFromFEN(Pictures, fen, upright, position))
        return;
    Preview = position.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ui->pnBoard->update();
}

bool TfmSelectSetup::eventFilter(QObject *watched, QEvent *event)
{
    // The base filter's answer is returned, so the paint event still goes on to pnBoard unless
    // that filter stops it.
    const bool handled = QDialog::eventFilter(watched, event);
    if (watched == ui->pnBoard && event->type() == QEvent::Paint)
        PaintPreview();
    return handled;
}

void TfmSelectSetup::PaintPreview()
{
    // Nothing is drawn until a preview exists again, as after SetPictures.
    if (Preview.isNull())
        return;
    QPainter painter(ui->pnBoard);
    painter.drawImage(kPreviewCorner, Preview);
}
