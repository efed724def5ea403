// Builds the window as the program does, in the language its environment
// chooses, and prints what it says, one text a line: polar curve 9's
// tooltip, the surface's accessible description, the surface's first
// context-menu entry, then the fixed captions and the names a screen reader
// hears of each button, joined by "|".
#include "sinuvel_main.h"
#include "startup.h"

#include <QAccessible>
#include <QAction>
#include <QStringList>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    app::PrepareEnvironment();
    const std::unique_ptr<QApplication> app = app::CreateApplication(argc, argv);
    app::ConfigureApplication();
    TWdMain window;
    window.show();

    Say(window.Buttons()[20]->toolTip());
    Say(QAccessible::queryAccessibleInterface(window.Img1)->text(QAccessible::Description));
    Say(window.Img1->actions().value(0)->text());
    QStringList captions{window.windowTitle(), window.Label2->text(), window.Label1->text(), window.Label3->text(),
                         window.Label4->text()};
    for (QToolButton* button : window.Buttons())
        captions << button->text();
    for (QToolButton* button : window.Buttons())
        captions << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    Say(captions.join(u'|'));
    return 0;
}
