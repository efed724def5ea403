// The one language the program speaks in a process, English or French,
// chosen from the user's environment and set up before the first text is
// made: the program's texts, Qt's own, the numbers in them and the system's
// reasons (strerror) all follow it. The window's start-up and the command
// line each call Install once, on their application object.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace qtlayer::language {

// The languages the program has texts in, as ISO 639 codes ("en", "fr"):
// one for each translation the build compiled in. English, the language its
// texts are written in, has one too.
QStringList Shipped();

// The language for a user who prefers `uiLanguages` (Qt's form, "fr-CA",
// "fr") and whose message locale, the first of LC_ALL, LC_MESSAGES and LANG
// that is set, is `messages`: the first of `uiLanguages` that is shipped,
// else English. English too where the message locale is C or POSIX (or not
// set at all): the C library then speaks English whatever LANGUAGE says,
// and so does the program.
QLocale Choose(const QStringList& uiLanguages, const QByteArray& messages, const QStringList& shipped);

// The choice for this process's environment, made once.
QLocale Chosen();

// On the application object, which must exist: installs the program's
// translation and Qt's own for the chosen language only, makes it the
// default locale (so QLocale() formats numbers as that language writes
// them) and has the C library's messages follow it. Returns the language.
QLocale Install();

// What `source`, marked with QT_TRANSLATE_NOOP under `context`, says in the
// chosen language, with or without an application object: for what
// start-up says before it has one, or when it cannot make one.
QString Translate(const char* context, const char* source);

} // namespace qtlayer::language
