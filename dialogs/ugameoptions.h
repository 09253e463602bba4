// The game-option controls shared by the setup chooser, the position editor
// and the settings dialog: rule, timer, engine memory, cores and search depth.
// Forms place a plain widget and promote it to TGameOptionsPanel.
#pragma once

#include "common/ucommon.h"

#include <QStringList>
#include <QWidget>

namespace Ui {
class TGameOptionsPanel;
}

// The game options as the user left them in the controls.
struct TGameOptions {
    QString VariantName = QStringLiteral("janggimodern");
    int32_t VariantIndex = 2;
    int32_t MinutesIndex = 2;
    int32_t MemoryIndex = 3;
    int32_t Cores = 2;
    int32_t SearchDepth = 20;

    static TGameOptions FromSettings(const TSettings &settings)
    {
        TGameOptions options;
        options.VariantIndex = settings.VariantIndex;
        options.VariantName = VariantIndexToName(settings.VariantIndex);
        options.MinutesIndex = settings.TimerIndex;
        options.MemoryIndex = settings.MemoryIndex;
        options.Cores = settings.Cores;
        options.SearchDepth = settings.SearchDepth;
        return options;
    }
};

// The gigabyte items offered above "512 M" for the installed memory in
// kilobytes ("1 G" only when more than one gigabyte is installed, and so on
// up to "256 G"), and the number of rows the open list shows.
QStringList GigabyteMemoryItems(qint64 installedKB, int &dropDownRows);

class TGameOptionsPanel : public QWidget {
    Q_OBJECT
public:
    // The groups of rows: rule and timer, and the engine's memory, cores and depth.
    enum TRows { orRule = 1, orEngine = 2, orAll = orRule | orEngine };

    // Offers the memory and cores of this computer.
    explicit TGameOptionsPanel(QWidget *parent = nullptr);
    ~TGameOptionsPanel() override;

    // Offers the memory items and core limit of another machine (tests).
    void SetMachine(qint64 installedKB, int processors);
    // Shows the rows of the groups in rows (TRows flags) and hides the others;
    // every row shows until this is called.
    void ShowRows(int rows);

    // Selects the settings' rule, timer, memory, cores and depth; an index
    // beyond a list's last item leaves that list's selection as it was.
    void SetDefaults(const TSettings &settings);
    // The options as the controls show them.
    TGameOptions Options() const;
    // Writes the five options back into settings (the settings dialog).
    void StoreInto(TSettings &settings) const;

private:
    Ui::TGameOptionsPanel *ui;
};
