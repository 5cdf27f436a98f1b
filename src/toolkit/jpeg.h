// JPEG decoding through libjpeg's own API, for the pictures compiled into the program.
#pragma once

#include <QByteArray>
#include <QImage>

namespace toolkit {

// Decodes a baseline or progressive JPEG held in memory. A damaged or truncated picture gives a
// null image; libjpeg's complaints are kept quiet and never end the program.
QImage decodeJpeg(const QByteArray& data);

// Decodes a picture from the program's resources (":/res/photo.jpg"); the device pixel ratio of
// the result is set when a "@2x" variant exists and the screen needs it.
QImage loadJpegResource(const QString& path, qreal devicePixelRatio = 1.0);

}  // namespace toolkit
