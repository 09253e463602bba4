// The settings dialog: the player's name, the defaults of new games, the
// board picture and size, the piece set, sound and automatic rotation.
// The main window fills it with LoadSettings and reads Choices after OK; the
// dialog itself neither keeps nor writes any settings.
#pragma once

#include "common/ucommon.h"

#include <QDialog>

namespace Ui {
class TfmSettings;
}
class QButtonGroup;

class TfmSettings : public QDialog {
    Q_OBJECT
public:
    // The previews are read from the pictures in pictureFolder ("images"
    // beside the program).
    explicit TfmSettings(const QString &pictureFolder, QWidget *parent = nullptr);
    ~TfmSettings() override;

    // Puts every setting into its control and draws both previews; the page
    // on show stays as the user left it.
    void LoadSettings(const TSettings &settings);
    // The settings as the controls show them, the name exactly as typed.
    TSettings Choices() const;

    // A name is long enough with two UTF-8 bytes left once blanks and control
    // characters are cut from both ends.
    static bool IsNameLongEnough(const QString &name);

private:
    void FormCreate();
    void bnOkClick();
    void cbBoardImageChange();
    void cbPiecesImageChange();

    Ui::TfmSettings *ui;
    QString PictureFolder;
    QButtonGroup *BoardSizes = nullptr;
    QButtonGroup *PlaySound = nullptr;
    QButtonGroup *AutoRotate = nullptr;
};

extern TfmSettings *fmSettings;
