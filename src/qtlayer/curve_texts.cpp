/*
 * Builds a curve's readable texts by translating the library's formats under "curves" and filling
 * in numbers written by the default locale.
 */
#include "curve_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace qtlayer {

namespace {

QString Translated(const char* source)
{
    return QCoreApplication::translate("curves", source);
}

} // namespace

QString Title(const curves::Curve& curve)
{
    return Translated(curves::TitleFormat(curve)).arg(QLocale().toString(curve.id.number));
}

QString Text(const curves::Curve& curve)
{
    const QLocale locale;
    // All values go into one arg call, which substitutes in a single pass, so a percent sign and
    // digit inside a title or equation is not taken for a placeholder.
    return Translated(curves::kTextFormat)
        .arg(Title(curve), Translated(curve.equation), QString::fromUtf8(curves::ParameterName(curve)),
             locale.toString(curves::FirstValue(curve)), locale.toString(qlonglong(curves::LastInPi(curve))),
             locale.toString(curves::StepOf(curve)));
}

const curves::Curve* FindByName(const QString& name)
{
    // Kept in a named variable because the string view below points into its bytes.
    const QByteArray utf8 = name.toUtf8();
    return curves::FindByName(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

QString Message(const curves::FloatingPointError& fault)
{
    return Translated(fault.what());
}

} // namespace qtlayer
