// Runs a command in a private X session and ends the session with it:
//   x-session [--screen WxH] [--no-wm] -- COMMAND [ARG...]
// The command's exit code is x-session's.
#include "x_session.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    XSession::Options options;
    while (!args.isEmpty() && args.first() != QLatin1String("--")) {
        const QString option = args.takeFirst();
        // With `--screen 800x600` the size is now first in args and gives 800 and 600. With
        // nothing left, value(0) is an empty string that cannot match, so a bare `--screen` ends
        // in the usage text.
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(args.value(0));
        if (option == QLatin1String("--screen") && size.hasMatch()) {
            options.screen = QSize(size.captured(1).toInt(), size.captured(2).toInt());
            args.removeFirst();
        } else if (option == QLatin1String("--no-wm")) {
            options.windowManager = false;
        } else {
            std::fprintf(stderr, "usage: x-session [--screen WxH] [--no-wm] -- COMMAND [ARG...]\n");
            return 2;
        }
    }
    // The loop stops at `--` or when the arguments run out, so two must remain: the `--` itself
    // and a command.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: x-session [--screen WxH] [--no-wm] -- COMMAND [ARG...]\n");
        return 2;
    }
    args.removeFirst();

    XSession session;
    QString error;
    if (!session.Start(options, &error)) {
        std::fprintf(stderr, "x-session: %s\n", qPrintable(error));
        return 1;
    }
    QProcess command;
    command.setProcessEnvironment(session.Environment());
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.setInputChannelMode(QProcess::ForwardedInputChannel);
    command.start(args.takeFirst(), args);
    // The -1 lifts Qt's default limit of 30 s, so the command may run as long as it likes.
    if (!command.waitForStarted() || !command.waitForFinished(-1)) {
        std::fprintf(stderr, "x-session: the command did not run\n");
        return 1;
    }
    // A crashed command has no meaningful exit code and gives 1. Returning destroys `session`,
    // whose destructor stops the server and the bus.
    return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : 1;
}
