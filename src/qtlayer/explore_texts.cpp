/*
 * Pairs a translator for the "explore" context with the locale's decimal point and minus sign, as
 * UTF-8.
 */
#include "explore_texts.h"

#include <QCoreApplication>

namespace qtlayer {

curves::Words ExploreWords(const QLocale& locale)
{
    return {[](const char* source) { return QCoreApplication::translate("explore", source).toStdString(); },
            {locale.decimalPoint().toStdString(), locale.negativeSign().toStdString()}};
}

} // namespace qtlayer
