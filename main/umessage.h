// The main window's OK-only messages, captioned with the program's name.
#pragma once

#include "common/ufilewrite.h"

#include <QCoreApplication>
#include <QMessageBox>

inline void ShowTabokMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QCoreApplication::translate("TfmMain", "Tabok Janggi"), text, QMessageBox::Ok, parent);
    box.exec();
}

// A record file that is not loaded: a warning that names the file, then says why.
inline void ShowLoadRefusal(QWidget *parent, const QString &fileName, const QString &reason)
{
    ShowTabokMessage(parent, QMessageBox::Warning, FileErrorText(fileName, reason));
}
