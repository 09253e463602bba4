#include "usettings.h"

#include "ui_usettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QImageReader>
#include <QMessageBox>

TfmSettings *fmSettings = nullptr;

namespace {
constexpr int kSheetColumns = 7;
constexpr int kScrollBarRoom = 20;  // the piece preview leaves room for the scroll bar

// The radio buttons of a group, by item index (0 "On" in the two On/Off groups).
QButtonGroup *MakeRadioGroup(QWidget *owner, std::initializer_list<QAbstractButton *> items)
{
    auto *group = new QButtonGroup(owner);
    int index = 0;
    for (QAbstractButton *item : items)
        group->addButton(item, index++);
    return group;
}

void CheckItem(QButtonGroup *group, int index)
{
    if (QAbstractButton *item = group->button(index))
        item->setChecked(true);
}

// Only an index the box offers changes its choice.
void SelectItem(QComboBox *box, int32_t index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

// The picture resampled smoothly to the size; an empty picture when the
// file cannot be read, so that the dialog still opens.
QPixmap Preview(const QString &path, const QSize &size)
{
    const QImage picture = QImageReader(path).read();
    if (picture.isNull())
        return {};
    return QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }
}  // namespace

TfmSettings::TfmSettings(const QString &pictureFolder, QWidget *parent)
    : QDialog(parent), ui(new Ui::TfmSettings), PictureFolder(pictureFolder)
{
    ui->setupUi(this);
    FormCreate();
}

TfmSettings::~TfmSettings()
{
    delete ui;
    if (fmSettings == this)
        fmSettings = nullptr;
}

// The core limit and the memory items come with the shared option panels.
// Each group shows its own rows of them: the rule group the rule and timer,
// the engine group memory, cores and depth.
void TfmSettings::FormCreate()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    ui->pnRuleOptions->ShowRows(TGameOptionsPanel::orRule);
    ui->pnEngineOptions->ShowRows(TGameOptionsPanel::orEngine);
    BoardSizes = MakeRadioGroup(this, {ui->rbBoardSize0, ui->rbBoardSize1, ui->rbBoardSize2, ui->rbBoardSize3});
    PlaySound = MakeRadioGroup(this, {ui->rbPlaySoundOn, ui->rbPlaySoundOff});
    AutoRotate = MakeRadioGroup(this, {ui->rbAutoRotateOn, ui->rbAutoRotateOff});
    ui->imgBoard->setFixedSize(248, 230);
    connect(ui->bnOk, &QPushButton::clicked, this, &TfmSettings::bnOkClick);
    connect(ui->cbBoardImage, &QComboBox::currentIndexChanged, this, &TfmSettings::cbBoardImageChange);
    connect(ui->cbPiecesImage, &QComboBox::currentIndexChanged, this, &TfmSettings::cbPiecesImageChange);
    ui->pcSettings->setCurrentWidget(ui->tsDefaults);
}

void TfmSettings::LoadSettings(const TSettings &settings)
{
    ui->ePlayerName->setText(settings.PlayerName);
    ui->pnRuleOptions->SetDefaults(settings);
    ui->pnEngineOptions->SetDefaults(settings);
    {
        const QSignalBlocker quiet(ui->cbBoardImage);
        SelectItem(ui->cbBoardImage, settings.BoardImage);
    }
    cbBoardImageChange();
    CheckItem(BoardSizes, settings.BoardSize);
    {
        const QSignalBlocker quiet(ui->cbPiecesImage);
        SelectItem(ui->cbPiecesImage, settings.PiecesImage);
    }
    cbPiecesImageChange();
    CheckItem(PlaySound, settings.PlaySound ? 0 : 1);
    CheckItem(AutoRotate, settings.AutoRotate ? 0 : 1);
}

TSettings TfmSettings::Choices() const
{
    TSettings chosen;
    chosen.PlayerName = ui->ePlayerName->text();
    const TGameOptions rule = ui->pnRuleOptions->Options();
    const TGameOptions engine = ui->pnEngineOptions->Options();
    chosen.VariantIndex = rule.VariantIndex;
    chosen.TimerIndex = rule.MinutesIndex;
    chosen.MemoryIndex = engine.MemoryIndex;
    chosen.Cores = engine.Cores;
    chosen.SearchDepth = engine.SearchDepth;
    chosen.BoardImage = ui->cbBoardImage->currentIndex();
    chosen.BoardSize = BoardSizes->checkedId();
    chosen.PiecesImage = ui->cbPiecesImage->currentIndex();
    chosen.PlaySound = PlaySound->checkedId() == 0;
    chosen.AutoRotate = AutoRotate->checkedId() == 0;
    return chosen;
}

bool TfmSettings::IsNameLongEnough(const QString &name)
{
    qsizetype first = 0, end = name.size();
    while (first < end && IsBlankOrControl(name[first]))
        ++first;
    while (end > first && IsBlankOrControl(name[end - 1]))
        --end;
    return name.mid(first, end - first).toUtf8().size() >= 2;
}

void TfmSettings::bnOkClick()
{
    if (IsNameLongEnough(ui->ePlayerName->text())) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), rsnametooshort(), QMessageBox::Ok, this);
    box.exec();
}

void TfmSettings::cbBoardImageChange()
{
    const QString name = QStringLiteral("janggiboard%1.png").arg(ui->cbBoardImage->currentIndex());
    ui->imgBoard->setPixmap(Preview(QDir(PictureFolder).filePath(name), ui->imgBoard->size()));
}

// The sheet at the height of the box less its scroll bar, seven pieces wide,
// shown unscaled: a wide sheet scrolls sideways.
void TfmSettings::cbPiecesImageChange()
{
    const int height = ui->sbPieces->height() - kScrollBarRoom;
    const QSize size(kSheetColumns * (height / 2), height);
    const QString name = QStringLiteral("janggipieces%1.png").arg(ui->cbPiecesImage->currentIndex());
    const QPixmap sheet = Preview(QDir(PictureFolder).filePath(name), size);
    ui->imgPieces->setPixmap(sheet);
    ui->imgPieces->resize(size);
}
