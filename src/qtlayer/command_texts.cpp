/*
 * Words a command from its curve when it has one, and otherwise from its own title translated
 * under "commands".
 */
#include "command_texts.h"

#include "curve_texts.h"

#include <QCoreApplication>

namespace qtlayer {

QString Title(const curves::Command& command)
{
    return command.curve ? Title(*command.curve) : QCoreApplication::translate("commands", command.title);
}

QString Text(const curves::Command& command)
{
    return command.curve ? Text(*command.curve) : Title(command);
}

} // namespace qtlayer
