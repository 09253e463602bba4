#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabok Janggi"));
    QLabel window(QStringLiteral("Tabok Janggi"));
    window.show();
    return app.exec();
}
