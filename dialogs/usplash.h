// The splash window: the program's picture and release date while the other
// windows are created; Done rises 3000 ms after it first appeared.
#pragma once

#include <QWidget>

namespace Ui {
class TfmSplash;
}
class QTimer;

class TfmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfmSplash(QWidget *parent = nullptr);
    ~TfmSplash() override;

    bool Done = false;
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void Timer1Timer();

    Ui::TfmSplash *ui;
    bool shownOnce = false;
};

extern const char *const kReleaseDate;  // "2023/03/30"
