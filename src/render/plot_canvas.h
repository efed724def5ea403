// A pixel canvas that owns its picture: the plot surface without any widget,
// so that the window, the command line and the benchmark draw alike.
#pragma once

#include "colours.h"
#include "pixel.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A colour as the curve routines name it: 24 bits stored as $00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = curves::Bgr(curves::kBlack);
inline constexpr TColor clCream = curves::Bgr(curves::kCream);

namespace render {

constexpr QRgb ToQRgb(TColor c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// An RGB32 pixel's colour: its top byte is never read, as QImage::pixel()
// does not, so that a canvas's black from zeroed memory is the same black as
// a point's.
constexpr QRgb Opaque(QRgb pixel)
{
    return pixel | 0xFF000000;
}

// Drawing operations on an RGB32 picture, created black at the given size.
// They write straight into its memory; a copy of Picture() taken before a
// write keeps what it had, even one taken while a drawing goes on (from the
// change callback, say). Whoever shows the picture hears of a change through
// the change callback, once until it says it has shown it.
//
// A curve touches a small part of the 2 MB picture, so the canvas remembers
// which runs of 16 pixels (one cache line each) it set since the picture
// was last painted one colour: painting it that colour again rewrites just
// those runs, which the curve has just left in the cache, instead of the
// whole picture from memory.
class PlotCanvas {
public:
    explicit PlotCanvas(QSize size);

    QSize Size() const { return picture_.size(); }
    const QImage& Picture() const { return picture_; }

    void SetChangeCallback(std::function<void()> changed)
    {
        changed_ = std::move(changed);
        changeReported_ = false;
    }
    // The picture as it stands has been shown: the next change calls back.
    void Shown() { changeReported_ = false; }

    void SetPenColor(TColor colour) { pen_ = ToQRgb(colour); }

    // Paints every pixel in the pen colour.
    void Fill();

private:
    friend class PointBatch;

    static constexpr std::uint32_t kRun = 16;

    bool Inside(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::uint32_t>(x) < width_ && static_cast<std::uint32_t>(y) < height_;
    }
    std::uint32_t Offset(std::int32_t x, std::int32_t y) const { return std::uint32_t(y) * stride_ + std::uint32_t(x); }
    void Put(std::uint32_t offset, QRgb rgb)
    {
        bits_[offset] = rgb;
        const std::uint32_t run = offset / kRun;
        setRuns_[run / 64] |= std::uint64_t(1) << (run % 64);
    }
    // Makes the picture this canvas's own before a write: a copy handed out
    // shares its memory until then.
    void Detach();
    void Changed()
    {
        if (!changeReported_)
            ReportChange();
    }
    void ReportChange();

    QImage picture_;
    QRgb* bits_ = nullptr;
    std::uint32_t stride_ = 0;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::function<void()> changed_;
    bool changeReported_ = false;
    QRgb pen_ = ToQRgb(clBlack);
    // Once filled, the picture is background_ but for the runs set here.
    bool filled_ = false;
    QRgb background_ = 0;
    std::vector<std::uint64_t> setRuns_;
};

// The points of one drawing, all in one colour, set as SetPixel would set
// them but written in groups. A sweep's arithmetic waits at every sample for
// the stores before it, and a store into the 2 MB picture usually misses the
// cache; queued, each point's cache line is fetched as soon as the point is
// known and the group's stores overlap. The destructor writes what is still
// queued, so a drawing cut short keeps every point plotted before the cut.
class PointBatch {
public:
    PointBatch(PlotCanvas& canvas, TColor colour) : canvas_(canvas), rgb_(ToQRgb(colour)) { canvas_.Detach(); }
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

    // The drawing's pen.
    void operator()(curves::Pixel p) { Add(p.x, p.y); }

    void Flush()
    {
        if (count_ == 0)
            return;
        for (std::size_t i = 0; i < count_; ++i)
            canvas_.Put(queued_[i], rgb_);
        count_ = 0;
        canvas_.Changed();
    }

private:
    PlotCanvas& canvas_;
    const QRgb rgb_;
    std::array<std::uint32_t, 64> queued_;
    std::size_t count_ = 0;
};

} // namespace render
