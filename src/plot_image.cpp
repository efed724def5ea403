/*
 * Draws into a widget's bitmap through a raw pointer and copies the exposed part to the screen on
 * paint. Canvas() creates the bitmap on first use and renews the pointer on every call. A change
 * sets dirty_ and asks for one update; paintEvent clears the flag, so the next change asks again.
 */
#include "plot_image.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <bit>

void PlotCanvas::Fill()
{
    const std::size_t pixels = std::size_t(stride_) * height_;
    if (filled_ && background_ == pen_) {
        for (std::size_t word = 0; word < setRuns_.size(); ++word) {
            // runs &= runs - 1 drops the lowest set bit, so each pass handles one run: bit 3 of
            // word 1 is run 67, whose pixels start at 67 * 16 = 1072.
            for (std::uint64_t runs = setRuns_[word]; runs != 0; runs &= runs - 1) {
                const std::size_t first = (word * 64 + std::size_t(std::countr_zero(runs))) * kRun;
                std::fill_n(bits_ + first, std::min<std::size_t>(kRun, pixels - first), pen_);
            }
        }
    } else {
        std::fill_n(bits_, pixels, pen_);
        background_ = pen_;
        filled_ = true;
    }
    std::fill(setRuns_.begin(), setRuns_.end(), 0);
    MarkDirty();
}

void PlotCanvas::Attach(QImage& bitmap)
{
    // bits() detaches the bitmap from any copy taken of Picture() since.
    bits_ = reinterpret_cast<QRgb*>(bitmap.bits());
    stride_ = std::uint32_t(bitmap.bytesPerLine() / int(sizeof(QRgb)));
    width_ = std::uint32_t(bitmap.width());
    height_ = std::uint32_t(bitmap.height());
    // Both divisions round up: 700 by 700 pixels make 490000 / 16 = 30625 runs, held in 479 words.
    const std::size_t runs = (std::size_t(stride_) * height_ + kRun - 1) / kRun;
    setRuns_.resize((runs + 63) / 64);
}

void PlotCanvas::AskForRepaint()
{
    dirty_ = true;
    owner_->update();
}

PlotImage::PlotImage(QWidget* parent) : QWidget(parent)
{
    canvas_.owner_ = this;
}

PlotCanvas& PlotImage::Canvas()
{
    if (bitmap_.isNull()) {
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        canvas_.Attach(bitmap_);
        canvas_.SetPenColor(clBlack);
        canvas_.Fill();
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    canvas_.Attach(bitmap_);
    return canvas_;
}

void PlotImage::paintEvent(QPaintEvent* event)
{
    canvas_.dirty_ = false;
    if (bitmap_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), bitmap_, event->rect());
}
