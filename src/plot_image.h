// The image control that carries the plot surface: a bitmap the size the
// control had when its canvas was first used, shown 1:1 at its top-left.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

// A colour as the curve routines name it: 24 bits stored as $00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clCream = 0xF0FBFF;

constexpr QRgb ToQRgb(TColor c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

class PlotImage;

// Drawing operations on the bitmap. They write straight into its memory and
// mark the control for repaint; nothing reaches the screen until the next
// paint. Take the canvas afresh for each drawing: it writes through a pointer
// that Canvas() renews.
class PlotCanvas {
public:
    void SetPenColor(TColor colour) { pen_ = ToQRgb(colour); }

    // A solid 1-pixel line in the pen colour, both end points included.
    void Line(int x1, int y1, int x2, int y2);

    // Sets one pixel; a point outside the bitmap is ignored.
    void SetPixel(std::int32_t x, std::int32_t y, TColor colour)
    {
        Put(x, y, ToQRgb(colour));
    }

private:
    friend class PlotImage;

    void Put(std::int32_t x, std::int32_t y, QRgb rgb)
    {
        if (static_cast<std::uint32_t>(x) < width_ && static_cast<std::uint32_t>(y) < height_) {
            bits_[std::size_t(y) * stride_ + std::size_t(x)] = rgb;
            if (!dirty_)
                MarkDirty();
        }
    }
    void MarkDirty();

    PlotImage* owner_ = nullptr;
    QRgb* bits_ = nullptr;
    std::size_t stride_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    bool dirty_ = false;
    QRgb pen_ = ToQRgb(clBlack);
};

class PlotImage : public QWidget {
    Q_OBJECT
public:
    explicit PlotImage(QWidget* parent = nullptr);

    // The canvas; the first call creates the bitmap, black, at the control's
    // current size.
    PlotCanvas& Canvas();

    // The picture as it stands (null before the canvas was first used).
    const QImage& Picture() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
    PlotCanvas canvas_;
};
