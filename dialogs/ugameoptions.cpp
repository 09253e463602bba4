/*
 * Fills the memory list and the core limit from a machine's installed memory and processor count,
 * shows or hides groups of rows, and moves option values between the controls and TSettings. The
 * memory combo box keeps the megabyte items from its form and gains gigabyte items after them.
 * Options reads the controls, and StoreInto writes that reading into settings.
 */
#include "ugameoptions.h"

#include "ui_ugameoptions.h"

#include <QThread>
#include <initializer_list>

namespace {
constexpr int kMegabyteItems = 4;          // "64 M" .. "512 M"
constexpr qint64 kOneGigabyteKB = 1048576;
constexpr int kLastMemoryItem = 12;        // "256 G"
constexpr int kMostMemoryRows = 12;
}  // namespace

QStringList GigabyteMemoryItems(qint64 installedKB, int &dropDownRows)
{
    QStringList items;
    // This is set before the early return, so a caller gets four rows even when no memory is
    // reported.
    dropDownRows = kMegabyteItems;
    if (installedKB <= 0)
        return items;
    qint64 limit = kOneGigabyteKB;
    int count = kMegabyteItems;
    // Each pass offers the next power of two while the installed memory exceeds it. With 8 GB
    // (8388608 KB), the passes add 1 G, 2 G and 4 G and then stop at limit 8 GB, leaving count 7.
    // The count bound stops the loop after 256 G.
    while (installedKB > limit && count <= kLastMemoryItem) {
        items << QStringLiteral("%1 G").arg(1 << (count - kMegabyteItems));
        limit *= 2;
        ++count;
    }
    // The rows are the four megabyte rows plus the gigabyte items, capped at twelve, so a full
    // list of thirteen items scrolls.
    dropDownRows = std::min(count, kMostMemoryRows);
    return items;
}

TGameOptionsPanel::TGameOptionsPanel(QWidget *parent) : QWidget(parent), ui(new Ui::TGameOptionsPanel)
{
    ui->setupUi(this);
    SetMachine(InstalledMemoryKB(), QThread::idealThreadCount());
}

TGameOptionsPanel::~TGameOptionsPanel() { delete ui; }

void TGameOptionsPanel::SetMachine(qint64 installedKB, int processors)
{
    // Only the form's first four items survive, so calling this again for another machine replaces
    // the gigabyte items rather than adding to them.
    while (ui->cbMemory->count() > kMegabyteItems)
        ui->cbMemory->removeItem(ui->cbMemory->count() - 1);
    int rows = kMegabyteItems;
    ui->cbMemory->addItems(GigabyteMemoryItems(installedKB, rows));
    ui->cbMemory->setMaxVisibleItems(rows);

    // A processor count below one still allows one core.
    const int cores = std::max(processors, 1);
    ui->laCores->setText(rsmaxcores().replace(QLatin1String("%s"), QString::number(cores)));
    ui->seCores->setMaximum(cores);
}

void TGameOptionsPanel::ShowRows(int rows)
{
    const auto show = [](std::initializer_list<QWidget *> widgets, bool visible) {
        for (QWidget *widget : widgets)
            widget->setVisible(visible);
    };
    // A set flag bit means visible: rows = orEngine hides the rule and timer rows and shows the
    // engine rows.
    show({ui->laVariant, ui->cbVariant, ui->laMinutes, ui->cbMinutes}, rows & orRule);
    show({ui->laMemory, ui->cbMemory, ui->laCores, ui->seCores, ui->laDepth, ui->seDepth}, rows & orEngine);
}

void TGameOptionsPanel::SetDefaults(const TSettings &settings)
{
    const auto select = [](QComboBox *box, int32_t index) {
        if (index >= 0 && index < box->count())
            box->setCurrentIndex(index);
    };
    select(ui->cbVariant, settings.VariantIndex);
    select(ui->cbMinutes, settings.TimerIndex);
    select(ui->cbMemory, settings.MemoryIndex);
    // The spin boxes keep values within their ranges, so a stored core count above this machine's
    // limit shows as the limit.
    ui->seCores->setValue(settings.Cores);
    ui->seDepth->setValue(settings.SearchDepth);
}

TGameOptions TGameOptionsPanel::Options() const
{
    TGameOptions options;
    options.VariantName = ui->cbVariant->currentText();
    options.VariantIndex = ui->cbVariant->currentIndex();
    options.MinutesIndex = ui->cbMinutes->currentIndex();
    options.MemoryIndex = ui->cbMemory->currentIndex();
    options.Cores = ui->seCores->value();
    options.SearchDepth = ui->seDepth->value();
    return options;
}

void TGameOptionsPanel::StoreInto(TSettings &settings) const
{
    const TGameOptions options = Options();
    // VariantName is not written back; the settings keep only the index.
    settings.VariantIndex = options.VariantIndex;
    settings.TimerIndex = options.MinutesIndex;
    settings.MemoryIndex = options.MemoryIndex;
    settings.Cores = options.Cores;
    settings.SearchDepth = options.SearchDepth;
}
