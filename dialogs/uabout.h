// The about box: logo, release notes, release date and the home-page link.
#pragma once

#include <QDialog>

namespace Ui {
class TfmAbout;
}

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(QWidget *parent = nullptr);
    ~TfmAbout() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void stHomePageClick();
    void stHomePageMouseEnter();
    void stHomePageMouseLeave();

    Ui::TfmAbout *ui;
};

extern TfmAbout *fmAbout;
