// Run at build time: decodes the window icon's PNGs as the program would
// read them and writes their pixels into a header, so that the program
// starts with its icon ready and runs no PNG decoder for it.
//   icon_pixels OUTPUT.h ICON.png...
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

// Turns each PNG into a constexpr array of 32-bit pixels and a kImages row that points to it, both
// in command-line order. The text grows in two strings, since the arrays must be declared before
// the table that names them. The first unreadable image ends the run with 1 before the output is
// opened; too few arguments give 2.
int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: icon_pixels OUTPUT.h ICON.png...\n", stderr);
        return 2;
    }
    QByteArray header = "// Generated at build time by icon_pixels from the window icon's PNGs.\n"
                        "#pragma once\n\n#include <QImage>\n\nnamespace window_icon {\n\n"
                        "struct Image {\n    int width;\n    int height;\n    QImage::Format format;\n"
                        "    const quint32* pixels; // a row after the other, no padding\n};\n\n";
    QByteArray table = "inline constexpr Image kImages[] = {\n";
    for (int i = 2; i < argc; ++i) {
        QFile file(QFile::decodeName(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[i], qPrintable(file.errorString()));
            return 1;
        }
        QImageReader reader(&file, "png");
        // With detection off only the PNG reader is tried, so a file of another format is an
        // error.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[i], qPrintable(reader.errorString()));
            return 1;
        }
        // The row cast below and the header's promise of no padding both need exactly one quint32
        // per pixel.
        if (image.depth() != 32) {
            std::fprintf(stderr, "icon_pixels: %s: decoded at %d bits per pixel, not 32\n", argv[i], image.depth());
            return 1;
        }
        // Arguments 0 and 1 are the program and the output, so the first icon, argument 2, becomes
        // kPixels0.
        const QByteArray name = "kPixels" + QByteArray::number(i - 2);
        header += "inline constexpr quint32 " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Eight pixels to a line, starting afresh with each image row.
                header += x % 8 == 0 ? "\n    0x" : " 0x";
                // Padded to eight digits: 255 is written as 0x000000ff.
                header += QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
            }
        }
        header += "\n};\n\n";
        table += QByteArray("    {") + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height())
                 + ", QImage::Format(" + QByteArray::number(int(image.format())) + "), " + name + "},\n";
    }
    header += table + "};\n\n} // namespace window_icon\n";

    QSaveFile out(QFile::decodeName(argv[1]));
    // QSaveFile writes to a temporary file and commit() puts it in place, so a failed run leaves
    // an earlier header as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size() || !out.commit()) {
        std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
