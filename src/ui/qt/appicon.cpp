#include "ui/qt/appicon.h"

QImage renderAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QIcon appIcon() { return QIcon(QPixmap::fromImage(renderAppIcon(32))); }
