/*
 * The about dialog loads the built-in pictures before the form is set up and fixes its size to the
 * form's. An event filter makes the home-page label behave as a link: entering turns it blue with
 * a pointing hand, leaving restores the default palette, and a left-button release opens the
 * label's text as a URL. The destructor clears the global fmAbout only when it points at this
 * dialog.
 */
#include "uabout.h"

#include "dialogs/upictures.h"
#include "dialogs/usplash.h"
#include "ui_uabout.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QUrl>

TfmAbout *fmAbout = nullptr;

TfmAbout::TfmAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TfmAbout)
{
    LoadBuiltInPictures();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Locks the dialog to the size the designer form gave it, together with the fixed-size window
    // hint.
    setFixedSize(size());
    ui->stHomePage->installEventFilter(this);
    FormCreate();
}

TfmAbout::~TfmAbout()
{
    delete ui;
    if (fmAbout == this)
        fmAbout = nullptr;
}

void TfmAbout::FormCreate()
{
    ui->laReleaseDate->setText(tr("release date %s").replace(QLatin1String("%s"), QLatin1String(kReleaseDate)));
}

bool TfmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->stHomePage) {
        switch (event->type()) {
        case QEvent::Enter:
            stHomePageMouseEnter();
            break;
        case QEvent::Leave:
            stHomePageMouseLeave();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                stHomePageClick();
            break;
        default:
            break;
        }
    }
    // Events are always passed on and never consumed, so the label still gets its own handling.
    return QDialog::eventFilter(watched, event);
}

void TfmAbout::stHomePageClick() { QDesktopServices::openUrl(QUrl(ui->stHomePage->text())); }

void TfmAbout::stHomePageMouseEnter()
{
    ui->stHomePage->setCursor(Qt::PointingHandCursor);
    QPalette palette = ui->stHomePage->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    ui->stHomePage->setPalette(palette);
}

// This resets to the application's default palette, not to any palette the label had before the
// pointer entered.
void TfmAbout::stHomePageMouseLeave() { ui->stHomePage->setPalette(QPalette()); }
