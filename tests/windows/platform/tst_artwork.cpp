// The pictures and the icon reach the program from its resources, at their sizes and with the colours
// the windows depend on. Runs twice: on a plain screen, and with QT_SCALE_FACTOR=2 on a scaled one.

#include "platform/artwork.h"
#include "windowtest.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtTest>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor transparent(0, 0, 0, 0);

// Every picture with its size in pixels at scale 1.
const QList<std::pair<QString, QSize>> &pictureSizes()
{
    static const QList<std::pair<QString, QSize>> sizes {
        { QStringLiteral("tick"), { 29, 32 } },
        { QStringLiteral("cross"), { 25, 23 } },
        { QStringLiteral("fighter-lit"), { 60, 60 } },
        { QStringLiteral("fighter"), { 60, 60 } },
        { QStringLiteral("fighter-rolled"), { 60, 60 } },
        { QStringLiteral("saucer"), { 45, 22 } },
        { QStringLiteral("globe"), { 28, 30 } },
        { QStringLiteral("missile"), { 4, 17 } },
        { QStringLiteral("beam"), { 3, 11 } },
    };
    return sizes;
}

QString resourceFile(const QString &name, int scale)
{
    return scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(name)
                      : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(scale);
}

QString rowName(const QString &name, int scale, const char *what)
{
    return QStringLiteral("%1 %2x %3").arg(name).arg(scale).arg(QLatin1String(what));
}

const QSize &sizeOf(const QString &name)
{
    for (const auto &[n, size] : pictureSizes())
        if (n == name)
            return size;
    qFatal("no picture %s", qPrintable(name));
}

// Rows for the four corner pixels of a picture, at scale 1 and 2.
void addCornerRows(const QString &name, const QColor &colour)
{
    for (int scale : { 1, 2 }) {
        const QSize size = sizeOf(name) * scale;
        const QRect r(QPoint(0, 0), size);
        const std::pair<const char *, QPoint> corners[] = {
            { "top-left corner", r.topLeft() },
            { "top-right corner", r.topRight() },
            { "bottom-left corner", r.bottomLeft() },
            { "bottom-right corner", r.bottomRight() },
        };
        for (const auto &[what, at] : corners)
            QTest::newRow(qPrintable(rowName(name, scale, what))) << name << scale << at << colour;
    }
}

// Rows for an upright bar: a rim one picture pixel thick round a core. Pixels are image pixels.
void addBarRows(const QString &name, const QColor &rim, const QColor &core)
{
    for (int scale : { 1, 2 }) {
        const int w = sizeOf(name).width() * scale;
        const int h = sizeOf(name).height() * scale;
        const int s = scale;
        const std::pair<const char *, QPoint> rimPixels[] = {
            { "rim left", { 0, h / 2 } },
            { "rim right", { w - 1, h / 2 } },
            { "rim top", { w / 2, 0 } },
            { "rim bottom", { w / 2, h - 1 } },
            { "rim inner edge left", { s - 1, h / 2 } },
            { "rim inner edge top", { w / 2, s - 1 } },
        };
        for (const auto &[what, at] : rimPixels)
            QTest::newRow(qPrintable(rowName(name, scale, what))) << name << scale << at << rim;
        const std::pair<const char *, QPoint> corePixels[] = {
            { "core centre", { w / 2, h / 2 } },
            { "core top-left", { s, s } },
            { "core bottom-right", { w - 1 - s, h - 1 - s } },
        };
        for (const auto &[what, at] : corePixels)
            QTest::newRow(qPrintable(rowName(name, scale, what))) << name << scale << at << core;
    }
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void exactPixels_data();
    void exactPixels();
    void fighterStaysInsideShipBox_data();
    void fighterStaysInsideShipBox();
    void pictureTakesNaturalSize_data();
    void pictureTakesNaturalSize();
    void unknownPictureIsNull();
    void iconHasEverySize_data();
    void iconHasEverySize();
};

void TestArtwork::initTestCase()
{
    // The scaled run only proves something if the screen really is scaled.
    bool ok = false;
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (ok)
        QCOMPARE(qGuiApp->devicePixelRatio(), asked);
}

void TestArtwork::picturesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const auto &[name, size] : pictureSizes())
        QTest::newRow(qPrintable(name)) << name << size;
}

void TestArtwork::picturesHaveTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage plain(resourceFile(name, 1));
    QVERIFY2(!plain.isNull(), qPrintable(resourceFile(name, 1)));
    QCOMPARE(plain.size(), size);
    const QImage sharp(resourceFile(name, 2));
    QVERIFY2(!sharp.isNull(), qPrintable(resourceFile(name, 2)));
    QCOMPARE(sharp.size(), size * 2);
}

void TestArtwork::exactPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // The verdict marks sit on white, the game's pictures on the black play field; the saucer lets the
    // field show through around it.
    addCornerRows(QStringLiteral("tick"), white);
    addCornerRows(QStringLiteral("cross"), white);
    addCornerRows(QStringLiteral("fighter-lit"), black);
    addCornerRows(QStringLiteral("fighter"), black);
    addCornerRows(QStringLiteral("fighter-rolled"), black);
    addCornerRows(QStringLiteral("globe"), black);
    addCornerRows(QStringLiteral("saucer"), transparent);

    addCornerRows(QStringLiteral("missile"), black);
    addBarRows(QStringLiteral("missile"), QColor(255, 0, 0), QColor(128, 0, 0));
    addBarRows(QStringLiteral("beam"), QColor(0, 128, 255), QColor(0, 255, 255));
}

void TestArtwork::exactPixels()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage image(resourceFile(name, scale));
    QVERIFY(image.valid(pixel));
    const QColor actual = image.pixelColor(pixel);
    if (colour.alpha() == 0)
        QCOMPARE(actual.alpha(), 0); // what colour a see-through pixel carries does not matter
    else
        QCOMPARE(actual.rgba(), colour.rgba());
}

void TestArtwork::fighterStaysInsideShipBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char *name : { "fighter-lit", "fighter", "fighter-rolled" })
        for (int scale : { 1, 2 })
            QTest::addRow("%s %dx", name, scale) << QString::fromLatin1(name) << scale;
}

// The ship's box shows only the top-left 49 x 49 pixels of the picture: the fighter must lie within
// pixels 15..45 across and 12..44 down, with nothing but black around it.
void TestArtwork::fighterStaysInsideShipBox()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage image = QImage(resourceFile(name, scale)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const QRect fighter(QPoint(15 * scale, 12 * scale), QPoint(46 * scale - 1, 45 * scale - 1));
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool isBlack = image.pixel(x, y) == black.rgb();
            if (!fighter.contains(x, y) && !isBlack)
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1, %2) outside the fighter is not black").arg(x).arg(y)));
            if (!isBlack)
                ++drawn;
        }
    }
    // A fighter and not a speck: more than a quarter of its box is painted.
    QVERIFY2(drawn > fighter.width() * fighter.height() / 4, qPrintable(QString::number(drawn)));
}

void TestArtwork::pictureTakesNaturalSize_data() { picturesHaveTheirSizes_data(); }

// Drawn at its natural size in device-independent pixels on any screen, sharper where the screen is scaled.
void TestArtwork::pictureTakesNaturalSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap = artwork::picture(name);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size));
    const qreal ratio = qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.size(), size * ratio);
}

void TestArtwork::unknownPictureIsNull()
{
    QVERIFY(artwork::picture(QStringLiteral("no-such-picture")).isNull());
}

void TestArtwork::iconHasEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 16, 32, 48, 64, 128, 256 })
        QTest::addRow("%d", size) << size;
}

// Each size is its own drawing, taken as it is rather than scaled from another size.
void TestArtwork::iconHasEverySize()
{
    QFETCH(int, size);
    const QIcon icon = artwork::programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage drawn(QStringLiteral(":/icons/zorbly-flashcards-%1.png").arg(size));
    QCOMPARE(drawn.size(), QSize(size, size));
    QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0); // on a transparent background
    const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
}

ZORBLY_WINDOW_TEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
