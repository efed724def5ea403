// The image control that carries the plot surface: a bitmap the size the
// control had when its canvas was first used, shown 1:1 at its top-left.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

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
//
// A curve touches a small part of the 2 MB bitmap, so the canvas remembers
// which runs of 16 pixels (one cache line each) it set since the bitmap was
// last painted one colour: painting it that colour again rewrites just those
// runs, which the curve has just left in the cache, instead of the whole
// bitmap from memory.
class PlotCanvas {
public:
    void SetPenColor(TColor colour) { pen_ = ToQRgb(colour); }

    // Paints every pixel of the bitmap in the pen colour.
    void Fill();

    // Sets one pixel; a point outside the bitmap is ignored.
    void SetPixel(std::int32_t x, std::int32_t y, TColor colour)
    {
        if (Inside(x, y)) {
            Put(Offset(x, y), ToQRgb(colour));
            MarkDirty();
        }
    }

private:
    friend class PlotImage;
    friend class PointBatch;

    static constexpr std::uint32_t kRun = 16;

    bool Inside(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::uint32_t>(x) < width_ && static_cast<std::uint32_t>(y) < height_;
    }
    std::uint32_t Offset(std::int32_t x, std::int32_t y) const
    {
        return std::uint32_t(y) * stride_ + std::uint32_t(x);
    }
    void Put(std::uint32_t offset, QRgb rgb)
    {
        bits_[offset] = rgb;
        const std::uint32_t run = offset / kRun;
        setRuns_[run / 64] |= std::uint64_t(1) << (run % 64);
    }
    // Asks the control for a repaint, once until it has painted.
    void MarkDirty()
    {
        if (!dirty_)
            AskForRepaint();
    }
    void AskForRepaint();

    void Attach(QImage& bitmap);

    PlotImage* owner_ = nullptr;
    QRgb* bits_ = nullptr;
    std::uint32_t stride_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    bool dirty_ = false;
    QRgb pen_ = ToQRgb(clBlack);
    // Once filled, the bitmap is background_ but for the runs set here.
    bool filled_ = false;
    QRgb background_ = 0;
    std::vector<std::uint64_t> setRuns_;
};

// The points of one drawing, all in one colour, set as SetPixel would set
// them but written in groups. A sweep's arithmetic waits at every sample for
// the stores before it, and a store into the 2 MB bitmap usually misses the
// cache; queued, each point's cache line is fetched as soon as the point is
// known and the group's stores overlap. The destructor writes what is still
// queued, so a drawing cut short keeps every point plotted before the cut.
class PointBatch {
public:
    PointBatch(PlotCanvas& canvas, TColor colour) : canvas_(canvas), rgb_(ToQRgb(colour)) {}
    PointBatch(const PointBatch&) = delete;
    PointBatch& operator=(const PointBatch&) = delete;
    ~PointBatch() { Flush(); }

    void Add(std::int32_t x, std::int32_t y)
    {
        if (!canvas_.Inside(x, y))
            return;
        const std::uint32_t offset = canvas_.Offset(x, y);
        __builtin_prefetch(canvas_.bits_ + offset, 1);
        queued_[count_++] = offset;
        if (count_ == queued_.size())
            Flush();
    }

    void Flush()
    {
        if (count_ == 0)
            return;
        for (std::size_t i = 0; i < count_; ++i)
            canvas_.Put(queued_[i], rgb_);
        count_ = 0;
        canvas_.MarkDirty();
    }

private:
    PlotCanvas& canvas_;
    const QRgb rgb_;
    std::array<std::uint32_t, 64> queued_;
    std::size_t count_ = 0;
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
