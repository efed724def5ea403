#include "plot_canvas.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace render {

namespace {

// A black picture for nothing: memory the system hands out zeroed is black
// to RGB32, whose top byte is never read, and a fresh block of 2 MB is had
// without writing a byte of it.
QImage BlackPicture(QSize size)
{
    if (size.isEmpty())
        return QImage(size, QImage::Format_RGB32);
    const qsizetype bytesPerLine = qsizetype(size.width()) * qsizetype(sizeof(QRgb));
    void* bits = std::calloc(std::size_t(bytesPerLine) * std::size_t(size.height()), 1);
    if (!bits)
        throw std::bad_alloc();
    return QImage(
        static_cast<uchar*>(bits), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void* memory) { std::free(memory); }, bits);
}

} // namespace

PlotCanvas::PlotCanvas(QSize size) : picture_(BlackPicture(size))
{
    stride_ = std::uint32_t(picture_.bytesPerLine() / int(sizeof(QRgb)));
    width_ = std::uint32_t(picture_.width());
    height_ = std::uint32_t(picture_.height());
    const std::size_t runs = (std::size_t(stride_) * height_ + kRun - 1) / kRun;
    setRuns_.resize((runs + 63) / 64);
    Detach();
}

void PlotCanvas::Detach()
{
    // bits() copies the picture first if a copy handed out still shares it.
    bits_ = reinterpret_cast<QRgb*>(picture_.bits());
}

void PlotCanvas::Fill()
{
    Detach();
    const std::size_t pixels = std::size_t(stride_) * height_;
    if (filled_ && background_ == pen_) {
        for (std::size_t word = 0; word < setRuns_.size(); ++word) {
            for (std::uint64_t runs = setRuns_[word]; runs != 0; runs &= runs - 1) {
                const std::size_t first = (word * 64 + std::size_t(std::countr_zero(runs))) * kRun;
                // A whole run is a fixed count, which the compiler turns into
                // a few wide stores; only the picture's last run may be short.
                if (first + kRun <= pixels)
                    std::fill_n(bits_ + first, kRun, pen_);
                else
                    std::fill_n(bits_ + first, pixels - first, pen_);
            }
        }
    } else {
        std::fill_n(bits_, pixels, pen_);
        background_ = pen_;
        filled_ = true;
    }
    std::fill(setRuns_.begin(), setRuns_.end(), 0);
    Changed();
}

void PlotCanvas::ReportChange()
{
    changeReported_ = true;
    if (changed_) {
        changed_();
        // The listener may have kept a copy, and the drawing that reported
        // goes on writing: it writes into a picture of its own from here.
        Detach();
    }
}

} // namespace render
