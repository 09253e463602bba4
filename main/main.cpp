#include "main/umain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabok Janggi"));
    TfmMain window;
    window.show();
    window.StartFirstGame();
    return app.exec();
}
