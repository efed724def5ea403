// Writes the program's icon as a square PNG of the given size, for the
// desktop's icon theme: icon_png ICON OUT.png SIZE
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png ICON OUT.png SIZE\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[3]).toInt();
    if (icon.isNull() || size <= 0) {
        std::fprintf(stderr, "icon_png: cannot read %s or bad size %s\n", argv[1], argv[3]);
        return 1;
    }
    const QImage out = icon.size() == QSize(size, size)
        ? icon
        : icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
