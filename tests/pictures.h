// Pictures a test compares with, made from the sweep alone (no canvas, no
// window), and a curve that faults.
#pragma once

#include "colours.h"
#include "curve_texts.h"

#include <QImage>

// The surface's cream as a picture's pixel.
inline constexpr QRgb kCreamPixel = qRgb(curves::kCream.red, curves::kCream.green, curves::kCream.blue);

// A 700 × 700 surface with one curve drawn on cream.
QImage Expected(const curves::Curve& curve);
QImage ExpectedPolar(int n);
QImage ExpectedCartesian(int n);
QImage CreamSurface();

// The curve a panel button draws (index 0 is SpeedButton1), and the
// picture its click leaves.
const curves::Curve& CurveOfButton(int index);
QImage ExpectedForButton(int index);

// A curve whose fourth sample divides by zero; its first three plot pixels
// (1, 0), (2, 0) and (3, 0).
extern const curves::Curve kFaultingCurve;
inline constexpr int kPointsBeforeFault = 3;
