// The least a screen reader can be tried on: a window, "Orca probe", with
// two buttons, "First" (which has the focus) and "Second".
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orca probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QPushButton(QStringLiteral("First"));
    layout->addWidget(first);
    layout->addWidget(new QPushButton(QStringLiteral("Second")));
    window.resize(300, 200);
    window.show();
    first->setFocus();
    return QApplication::exec();
}
