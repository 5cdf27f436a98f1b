/*
 * Puts decoding off from setSource to the first paint, then leaves the drawing to QLabel.
 */
#include "stretched_picture.h"

#include "jpeg.h"

#include <QPixmap>

namespace forms {

StretchedPicture::StretchedPicture(QWidget* parent) : QLabel(parent) {}

void StretchedPicture::setSource(const QString& resource)
{
    source = resource;
    decoded = false;
    clear();
    update();
}

void StretchedPicture::paintEvent(QPaintEvent* event)
{
    if (!decoded) {
        // Set before loading, so a picture that fails to load is not tried again at every paint.
        decoded = true;
        const qreal ratio = devicePixelRatioF();
        const QImage image = toolkit::loadJpegResource(source, ratio);
        if (!image.isNull()) {
            // At ratio 1.5 a 200 by 100 control gets 300 by 150 pixels.
            QImage shown = image.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shown.setDevicePixelRatio(ratio);
            setPixmap(QPixmap::fromImage(std::move(shown)));
        }
    }
    QLabel::paintEvent(event);
}

}  // namespace forms
