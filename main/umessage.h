// The main window's OK-only messages, captioned with the program's name.
#pragma once

#include <QCoreApplication>
#include <QMessageBox>

inline void ShowTabokMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QCoreApplication::translate("TfmMain", "Tabok Janggi"), text, QMessageBox::Ok, parent);
    box.exec();
}
