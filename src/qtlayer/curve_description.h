// A curve's description in the language installed: the short sentence a
// screen reader hears first and the long one that follows it, the curves
// library's, its texts translated under "describe" and its numbers as the
// cursor says them; and the landmarks, numbered.
#pragma once

#include "describe.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace qtlayer {

// The words the description is said in: the curves library's texts under
// "describe", numbers as the cursor says them.
curves::Words DescribeWords(const QLocale& locale = QLocale());

// See curves::ShortSentence and curves::LongSentence.
QString ShortDescription(const curves::Curve& curve, const curves::Description& description);
QString LongDescription(const curves::Curve& curve, const curves::Description& description);
// See curves::SurfaceSentence: the picture's description after its short
// sentence, with its play key as Qt names it (Space).
QString SurfaceDescription(const QString& shortSentence, const QString& playKey);

// The long description, then the curve's landmarks, one line each, numbered
// as exploring says them: "Landmark 3 of 17: highest point. t 1.5708: x 0,
// y -1". One sweep serves both.
QStringList DescriptionLines(const curves::Curve& curve);

} // namespace qtlayer
