// The floor of the start-up benchmark: a window of one text label. The font
// database and one font engine are the cost of any window that draws text.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Бримсота"));
    label.show();
    return QApplication::exec();
}
