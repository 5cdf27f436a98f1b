// JPEG decoding with libjpeg: pictures made here with Qt's own JPEG writer decode to the same
// size and (roughly) the same pixels; damaged, truncated or empty data gives a null image, quietly.

#include "jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Four coloured quarters and a grey ramp below them: easy to check after lossy compression.
QImage testPicture(int width, int height)
{
    // A new QImage holds uninitialised pixels, so the fills below must cover the whole area. For
    // 64 x 48, half is 32 and top is 32: the quarters take rows 0 to 31 and the ramp rows 32 to
    // 47.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int half = width / 2;
    const int top = height * 2 / 3;
    painter.fillRect(0, 0, half, top / 2, QColor(220, 30, 30));
    painter.fillRect(half, 0, width - half, top / 2, QColor(30, 200, 40));
    // The lower quarters take top - top / 2 rows so that an odd height leaves no gap: for 275
    // rows, top is 183, split into 91 and 92.
    painter.fillRect(0, top / 2, half, top - top / 2, QColor(40, 50, 210));
    painter.fillRect(half, top / 2, width - half, top - top / 2, QColor(240, 230, 60));
    for (int x = 0; x < width; ++x) {
        // Dividing by width - 1 makes the last column exactly 255. The width must be at least 2,
        // or this divides by zero.
        const int grey = x * 255 / (width - 1);
        painter.fillRect(x, top, 1, height - top, QColor(grey, grey, grey));
    }
    return image;
}

QByteArray encode(const QImage& image, bool progressive = false, int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("Qt's JPEG writer failed: %s", qPrintable(writer.errorString()));
    return bytes;
}

// The largest difference of any channel between two pictures of the same size, sampled.
int largestDifference(const QImage& a, const QImage& b, int step)
{
    int largest = 0;
    // Both pictures are read at a's coordinates, so the callers compare sizes first.
    for (int y = 0; y < a.height(); y += step)
        for (int x = 0; x < a.width(); x += step) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The largest difference of any channel at the middle of each coloured area and along the ramp,
// away from the edges where compression smears colours.
int differenceInsideAreas(const QImage& original, const QImage& decoded)
{
    const int width = original.width();
    const int height = original.height();
    const int top = height * 2 / 3;
    // For 64 x 48 these are (16,8), (48,8), (16,24) and (48,24), and the ramp is sampled on row 40
    // at x = 4, 9, up to 59.
    QList<QPoint> points{
        {width / 4, top / 4}, {width * 3 / 4, top / 4}, {width / 4, top * 3 / 4}, {width * 3 / 4, top * 3 / 4}};
    for (int x = 4; x < width - 4; x += 5)
        points.append(QPoint(x, (top + height) / 2));
    int largest = 0;
    for (const QPoint& point : points) {
        const QRgb p = original.pixel(point);
        const QRgb q = decoded.pixel(point);
        largest = std::max(
            {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
    return largest;
}

// Runs `work` with the process's standard error sent to a file, and returns what was written.
template <typename Work>
QByteArray standardErrorOf(Work work)
{
    // Text already buffered goes to the real standard error first, so it isn't counted as output
    // of the work.
    std::fflush(stderr);
    QTemporaryFile capture;
    if (!capture.open())
        qFatal("no temporary file");
    // The duplicate keeps the real standard error reachable while its descriptor points at the
    // file; it is put back and closed below.
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    work();
    // Flushed before the descriptor is restored, or buffered text from the work would miss the
    // file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its file position with the capture file, so writing left it
    // at the end; reading must start from 0 again.
    capture.seek(0);
    return capture.readAll();
}

}  // namespace

class JpegTest : public QObject {
    Q_OBJECT

private slots:
    void decodesBaseline();
    void decodesProgressive();
    void decodesGreyscale();
    void agreesWithQtsOwnDecoder();
    void damagedDataGivesNullImage_data();
    void damagedDataGivesNullImage();
    void complaintsStayQuiet();
    void loadsDoubleSizeVariantForHiDpi();
};

void JpegTest::decodesBaseline()
{
    const QImage original = testPicture(64, 48);
    const QImage decoded = toolkit::decodeJpeg(encode(original));
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.size(), QSize(64, 48));
    QCOMPARE(decoded.devicePixelRatio(), 1.0);
    QVERIFY(!decoded.hasAlphaChannel());
    // Centres of the quarters, and the ramp.
    QVERIFY2(differenceInsideAreas(original, decoded) < 24,
             qPrintable(QString::number(differenceInsideAreas(original, decoded))));
    const QRgb red = decoded.pixel(16, 8);
    QVERIFY(qRed(red) > 190 && qGreen(red) < 60 && qBlue(red) < 60);
    const QRgb yellow = decoded.pixel(48, 24);
    QVERIFY(qRed(yellow) > 210 && qGreen(yellow) > 200 && qBlue(yellow) < 100);
    // The ramp gives 2 * 255 / 63 = 8 at column 2 and 61 * 255 / 63 = 246 at column 61, so both
    // limits leave room for compression loss.
    QVERIFY(qGray(decoded.pixel(2, 44)) < 30);
    QVERIFY(qGray(decoded.pixel(61, 44)) > 225);
    // Every pixel opaque (RGB32 needs 0xff in the top byte).
    for (int y = 0; y < decoded.height(); ++y) {
        // The raw words are read because QImage::pixel() fills in the alpha of an RGB32 picture
        // itself and would hide a wrong top byte.
        const auto* line = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
        for (int x = 0; x < decoded.width(); ++x)
            QCOMPARE(qAlpha(line[x]), 255);
    }
}

void JpegTest::decodesProgressive()
{
    // Neither side is a multiple of 8 (371 = 46 * 8 + 3, 275 = 34 * 8 + 3), so the last blocks of
    // each row and column are only partly used.
    const QImage original = testPicture(371, 275);
    const QByteArray bytes = encode(original, true);
    const QImage decoded = toolkit::decodeJpeg(bytes);
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.size(), QSize(371, 275));
    QVERIFY2(differenceInsideAreas(original, decoded) < 24,
             qPrintable(QString::number(differenceInsideAreas(original, decoded))));
}

void JpegTest::decodesGreyscale()
{
    // From an 8-bit grey picture Qt writes a JPEG with one component, so the decoder has to spread
    // that single value over red, green and blue.
    QImage original = testPicture(40, 30).convertToFormat(QImage::Format_Grayscale8);
    const QImage decoded = toolkit::decodeJpeg(encode(original));
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.size(), QSize(40, 30));
    // The bottom right corner is the ramp's white end: 39 * 255 / 39 = 255.
    const QRgb pixel = decoded.pixel(39, 29);
    QCOMPARE(qRed(pixel), qGreen(pixel));
    QCOMPARE(qGreen(pixel), qBlue(pixel));
    QVERIFY(qGray(pixel) > 225);
}

void JpegTest::agreesWithQtsOwnDecoder()
{
    const QByteArray bytes = encode(testPicture(640, 480), false, 80);
    const QImage ours = toolkit::decodeJpeg(bytes);
    QImage qts;
    QVERIFY(qts.loadFromData(bytes, "JPG"));
    QCOMPARE(ours.size(), qts.size());
    // Both use libjpeg; allow for a different upsampling or IDCT.
    QVERIFY2(largestDifference(ours, qts, 3) <= 8, qPrintable(QString::number(largestDifference(ours, qts, 3))));
}

void JpegTest::damagedDataGivesNullImage_data()
{
    QTest::addColumn<QByteArray>("data");
    // Most rows below are damaged copies of this one picture, which decodes when whole, so the
    // damage alone must cause the null image.
    const QByteArray good = encode(testPicture(64, 48));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("\xff", 1);
    QTest::newRow("only the start marker") << good.left(2);
    QTest::newRow("cut in the header") << good.left(40);
    QTest::newRow("cut in the middle") << good.left(good.size() / 2);
    // Only the two-byte end marker is gone and the compressed data is complete, yet a null image
    // is still expected: a decoder that fills in the missing end and carries on fails this row.
    QTest::newRow("end marker missing") << good.left(good.size() - 2);
    QTest::newRow("not a picture") << QByteArray("Kuflomat, sklep z piwem, dzień 1");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    testPicture(8, 8).save(&buffer, "PNG");
    QTest::newRow("a PNG") << png;
    QByteArray scrambled = good;
    // The last two bytes stay as they were, so the end marker survives and the damage must be
    // noticed in the data before it.
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7)
        scrambled[i] = char(0xff);  // markers strewn over the compressed data
    QTest::newRow("scrambled data") << scrambled;
    // Bytes 0 and 1, the start marker, stay intact, so the data still begins like a JPEG and fails
    // at the first segment.
    QByteArray badHeader = good;
    badHeader[3] = char(0x00);  // the first segment's marker broken
    badHeader[2] = char(0x12);
    QTest::newRow("broken segment") << badHeader;
}

void JpegTest::damagedDataGivesNullImage()
{
    QFETCH(QByteArray, data);
    QVERIFY(toolkit::decodeJpeg(data).isNull());
}

void JpegTest::complaintsStayQuiet()
{
    const QByteArray good = encode(testPicture(64, 48));
    // A failing QVERIFY leaves only the lambda, so standard error is still restored before the
    // test goes on.
    const QByteArray printed = standardErrorOf([&] {
        QVERIFY(toolkit::decodeJpeg(good.left(good.size() / 2)).isNull());
        QVERIFY(toolkit::decodeJpeg(good.left(good.size() - 2)).isNull());
        QVERIFY(toolkit::decodeJpeg(QByteArray("nothing")).isNull());
        // The whole picture is decoded last, to show that success prints nothing either and that
        // earlier failures don't spoil a later call.
        QVERIFY(!toolkit::decodeJpeg(good).isNull());
    });
    QCOMPARE(printed, QByteArray());
}

void JpegTest::loadsDoubleSizeVariantForHiDpi()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file is closed when the lambda returns, so its bytes are on disk before anything is
    // loaded.
    const auto write = [&](const QString& name, const QImage& image) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encode(image));
    };
    write(QStringLiteral("lokal1.jpg"), testPicture(37, 27));
    write(QStringLiteral("lokal1@2x.jpg"), testPicture(74, 54));
    write(QStringLiteral("photo.jpg"), testPicture(64, 48));

    // Without a ratio the plain picture is expected, even though a double-size one lies beside it.
    const QImage normal = toolkit::loadJpegResource(dir.filePath(QStringLiteral("lokal1.jpg")));
    QCOMPARE(normal.size(), QSize(37, 27));
    QCOMPARE(normal.devicePixelRatio(), 1.0);
    // The caller still passes the plain name. The 74 x 54 variant comes back marked with ratio 2,
    // so it takes up the same 37 x 27 in a layout.
    const QImage sharp = toolkit::loadJpegResource(dir.filePath(QStringLiteral("lokal1.jpg")), 2.0);
    QCOMPARE(sharp.size(), QSize(74, 54));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(37, 27));
    // No variant: the picture itself.
    const QImage only = toolkit::loadJpegResource(dir.filePath(QStringLiteral("photo.jpg")), 2.0);
    // The ratio must stay 1 here: marked as 2, the 64 x 48 picture would be shown at 32 x 24.
    QCOMPARE(only.size(), QSize(64, 48));
    QCOMPARE(only.devicePixelRatio(), 1.0);
    // Missing altogether: null.
    QVERIFY(toolkit::loadJpegResource(dir.filePath(QStringLiteral("none.jpg")), 2.0).isNull());
}

// No GUI application is needed, since the pictures are painted and compared in memory as QImage
// and no text is drawn.
QTEST_GUILESS_MAIN(JpegTest)

#include "toolkit_jpeg_test.moc"
