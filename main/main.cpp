#include "dialogs/uabout.h"
#include "dialogs/uevalgraph.h"
#include "dialogs/ugameover.h"
#include "dialogs/umakesetup.h"
#include "dialogs/upictures.h"
#include "dialogs/uselectsetup.h"
#include "dialogs/uselectgib.h"
#include "dialogs/usettings.h"
#include "dialogs/usplash.h"
#include "main/umain.h"
#include "main/utranslations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <memory>

namespace {
// The windows that live from start-up to exit, freed in reverse order of
// creation: the dialogs first, the main window last.
struct TForms {
    std::unique_ptr<TfmMain> main;
    std::unique_ptr<TfmAbout> about;
    std::unique_ptr<TfmSelectSetup> selectSetup;
    std::unique_ptr<TfmMakeSetup> makeSetup;
    std::unique_ptr<TfmGameOver> gameOver;
    std::unique_ptr<TfmSettings> settings;
    std::unique_ptr<TfmEvalGraph> evalGraph;
    std::unique_ptr<TfmSelectGib> selectGib;
};

// Creating the main window reads the settings and starts the engine.
void CreateForms(TForms &forms)
{
    forms.main = std::make_unique<TfmMain>();
    forms.about = std::make_unique<TfmAbout>(forms.main.get());
    fmAbout = forms.about.get();
    forms.selectSetup = std::make_unique<TfmSelectSetup>(forms.main.get());
    fmSelectSetup = forms.selectSetup.get();
    forms.makeSetup = std::make_unique<TfmMakeSetup>(forms.main.get());
    fmMakeSetup = forms.makeSetup.get();
    forms.gameOver = std::make_unique<TfmGameOver>(forms.main.get());
    fmGameOver = forms.gameOver.get();
    forms.settings = std::make_unique<TfmSettings>(forms.main->AppDir + QLatin1String("images"), forms.main.get());
    fmSettings = forms.settings.get();
    forms.evalGraph = std::make_unique<TfmEvalGraph>(forms.main.get());
    fmEvalGraph = forms.evalGraph.get();
    forms.selectGib = std::make_unique<TfmSelectGib>(forms.main.get());
    fmSelectGib = forms.selectGib.get();
}

// Engine lines that arrive meanwhile are handled like any other event.
void WaitForSplash(const TfmSplash &splash)
{
    while (!splash.Done)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Tabok Janggi"));
    QApplication app(argc, argv);
    LoadTranslations(app, TfmMain::ProgramFolder(),
                     TranslationLanguage(QApplication::arguments(), qEnvironmentVariable("LANG"),
                                         QLocale::system().name()));
    LoadBuiltInPictures();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/logo.png")));

    TForms forms;
    {
        // Freed when this block ends, whether start-up went well or not.
        const auto splash = std::make_unique<TfmSplash>();
        splash->show();
        splash->repaint();
        QApplication::processEvents();
        CreateForms(forms);
        WaitForSplash(*splash);
        fmMain->StartFirstGame();
        splash->hide();
    }
    fmMain->show();
    return app.exec();
}
