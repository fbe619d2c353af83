// The drill window and the game window as a screen shows them, at the scale this run was started with
// (QT_SCALE_FACTOR 1 or 2; CTest runs both): every control at its place times the scale, the pictures
// from the drawings made for that scale, text and icon drawn at the screen's resolution rather than
// enlarged. The screenshots are written to the build's artifacts folder for people to look at.
#include "drilltest.h"
#include "fakehost.h"
#include "logic/twips.h"
#include "messageboxwatcher.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor borderShadow(128, 128, 128);

// The colours the rows name; "window" and "text" are the system's window and text colours.
QColor namedColour(const QString &name)
{
    if (name == u"window")
        return QGuiApplication::palette().color(QPalette::Base);
    if (name == u"text")
        return QGuiApplication::palette().color(QPalette::Text);
    if (name == u"black")
        return black;
    return white;
}

// The drawing of `picture` made for `scale` among the program's resources.
QString pictureFile(const QString &picture, int scale)
{
    return scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(picture)
                      : QStringLiteral(":/pictures/%1@%2x.png").arg(picture).arg(scale);
}

// A horizontal line from x1 to x2 at y (twips), `thickness` pixels thick, as the window places it.
QRect lineRect(int x1, int x2, int y, int thickness)
{
    const int left = twips::toDip(x1);
    return { left, twips::toDip(y) - thickness / 2, twips::toDip(x2) - left, thickness };
}

// The rectangle of one colour around `probe`: as far as the colour runs left and right along the probe's
// row, and up and down along its column.
QRect colourRun(const QImage &image, QPoint probe, QRgb colour)
{
    const auto same = [&](int x, int y) { return image.valid(x, y) && image.pixel(x, y) == colour; };
    if (!same(probe.x(), probe.y()))
        return {};
    int left = probe.x(), right = probe.x(), top = probe.y(), bottom = probe.y();
    while (same(left - 1, probe.y()))
        --left;
    while (same(right + 1, probe.y()))
        ++right;
    while (same(probe.x(), top - 1))
        --top;
    while (same(probe.x(), bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect scaled(const QRect &r, int scale) { return { r.topLeft() * scale, r.size() * scale }; }

// Pixels alone, without the scale they were drawn for, ready to compare.
QImage opaque(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// The drawing `file` laid over `background`, cut to `size` as a picture box cuts it.
QImage composed(const QString &file, const QColor &background, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(background);
    QImage drawing(file);
    drawing.setDevicePixelRatio(1); // pixel for pixel, though an @2x file loads as half its size
    QPainter painter(&out);
    painter.drawImage(0, 0, drawing);
    return out;
}

// How many of the image's aligned 2 x 2 blocks hold more than one colour. An image enlarged from one
// half its size has none.
int mixedBlocks(const QImage &image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    return mixed;
}

// The smallest rectangle holding every pixel that differs from `background`.
QRect inkBounds(const QImage &image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void shotIsWindowSizeTimesScale_data();
    void shotIsWindowSizeTimesScale();
    void controlsAtTheirPlaceTimesScale_data();
    void controlsAtTheirPlaceTimesScale();
    void picturesFromTheDrawingForTheScale_data();
    void picturesFromTheDrawingForTheScale();
    void pictureFollowsTheSurfacePaintedOn();
    void gameBordersOnePixelWideAtAnyScale();
    void textDrawnAtScreenResolution();
    void iconDrawnForTheScale_data();
    void iconDrawnForTheScale();

private:
    QWidget *window(const QString &name) const;
    const QImage &shot(const QString &name) const;
    /// Where the point `p` of `control` (device-independent pixels) falls in its window's screenshot.
    QPoint devicePoint(const QWidget *control, QPoint p) const;
    void save(const QImage &image, const QString &name) const;

    int m_scale = 1;
    std::unique_ptr<drilltest::Drill> m_drill;
    QPointer<Form1> m_game;
    QImage m_drillShot;
    QImage m_gameShot;
};

void TestScreenshots::initTestCase()
{
    // The run proves something only if the screen really has the scale asked for.
    bool ok = false;
    m_scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    if (!ok)
        m_scale = 1;
    QCOMPARE(qGuiApp->devicePixelRatio(), qreal(m_scale));

    // The drill with a card drawn from a fixed seed, answered right, and the previous-card panel showing
    // the card before it with its tick.
    auto host = std::make_unique<FakeHost>();
    host->nextSeed = 1;
    m_drill = std::make_unique<drilltest::Drill>(std::move(host));
    windowtest::stopTimers(m_drill->form);
    QVERIFY(m_drill->show());
    windowtest::click(m_drill->form, "btnShowPreviousCard");
    windowtest::click(m_drill->form, "btnStart");
    drilltest::answer(m_drill->form, true);
    windowtest::stopTimers(m_drill->form); // the answer set the countdown going
    QVERIFY(!windowtest::hidden(m_drill->form, "PictureBox1"));
    QVERIFY(!windowtest::text(m_drill->form, "txtlblNumber1").trimmed().isEmpty());
    m_drillShot = m_drill->form->grab().toImage();
    save(m_drillShot, QStringLiteral("drill-window"));

    // The game as it opens: ship, saucer and globe at their places on the starry field.
    // Its timers are held before the event loop runs: a first tick of Timer1 would change the ship's picture.
    m_game = Form1::open();
    windowtest::stopTimers(m_game);
    QVERIFY(QTest::qWaitForWindowExposed(m_game));
    m_gameShot = m_game->grab().toImage();
    save(m_gameShot, QStringLiteral("game-window"));
}

void TestScreenshots::cleanupTestCase() { m_drill.reset(); }

QWidget *TestScreenshots::window(const QString &name) const
{
    return name == u"drill" ? static_cast<QWidget *>(m_drill->form) : static_cast<QWidget *>(m_game.data());
}

const QImage &TestScreenshots::shot(const QString &name) const
{
    return name == u"drill" ? m_drillShot : m_gameShot;
}

QPoint TestScreenshots::devicePoint(const QWidget *control, QPoint p) const
{
    return control->mapTo(control->window(), p) * m_scale;
}

void TestScreenshots::save(const QImage &image, const QString &name) const
{
    const QString folder = QStringLiteral(ZORBLY_ARTIFACTS_DIR);
    QVERIFY(QDir().mkpath(folder));
    const QString path = QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(m_scale);
    QVERIFY2(image.save(path), qPrintable(path));
    qInfo().noquote() << "screenshot:" << path;
}

void TestScreenshots::shotIsWindowSizeTimesScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("drill") << QStringLiteral("drill");
    QTest::newRow("game") << QStringLiteral("game");
}

void TestScreenshots::shotIsWindowSizeTimesScale()
{
    QFETCH(QString, name);
    QCOMPARE(shot(name).size(), window(name)->size() * m_scale);
    QCOMPARE(shot(name).devicePixelRatio(), qreal(m_scale));
}

void TestScreenshots::controlsAtTheirPlaceTimesScale_data()
{
    // Each row: a control that paints one colour, its place in device-independent pixels inside its
    // container, a point of it where nothing else is drawn, and the colour. Around each lies another colour.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QString>("colour");
    const auto row = [](const char *tag, const char *windowName, const char *control, QRect place,
                         QPoint probe, const char *colour) {
        QTest::newRow(tag) << QString::fromLatin1(windowName) << QString::fromLatin1(control) << place
                           << probe << QString::fromLatin1(colour);
    };
    // The card's face, white on the blue window, its boxes white as well; probed below its buttons.
    row("card face", "drill", "lblFlashCard", twips::rect(3000, 600, 3255, 5535), { 4, 366 }, "white");
    row("answer line", "drill", "lblAnswerLine", lineRect(3120, 6120, 3960, 8), { 2, 3 }, "text");
    row("previous card face", "drill", "lblPreviousFlashCard", twips::rect(720, 3600, 1695, 2415), { 1, 159 },
        "window");
    row("previous answer line", "drill", "lblPreviousAnswerLine", lineRect(840, 2280, 5280, 3), { 4, 1 },
        "text");
    row("verdict message", "drill", "txtlblAnswerMessage", twips::rect(120, 3120, 2775, 375), { 1, 1 },
        "window");
    // The play field inside its border, probed where no star or sprite lies.
    row("play field", "game", "Picture4", twips::rect(0, 0, 5000, 3000).adjusted(1, 1, -1, -1), { 120, 65 },
        "black");
}

void TestScreenshots::controlsAtTheirPlaceTimesScale()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QPoint, probe);
    QFETCH(QString, colour);
    auto *widget = windowtest::child<QWidget>(window(name), qPrintable(control));
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    const QPoint container = widget->parentWidget()->mapTo(widget->window(), QPoint(0, 0));
    const QPoint origin
        = widget->geometry().topLeft() - place.topLeft(); // (0, 0) unless the border is left out
    const QRect expected = scaled(place.translated(container), m_scale);
    const QRect measured
        = colourRun(shot(name), devicePoint(widget, origin + probe), namedColour(colour).rgb());
    QCOMPARE(measured, expected);
}

void TestScreenshots::picturesFromTheDrawingForTheScale_data()
{
    // Each row: a picture box, the picture it shows, where the picture starts inside it, the part of the
    // picture the box shows (device-independent pixels) and the colour behind the picture.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QString>("background");
    const auto row = [](const char *windowName, const char *control, const char *picture, QPoint at,
                         QSize shown, const char *background) {
        QTest::addRow("%s %s", control, picture)
            << QString::fromLatin1(windowName) << QString::fromLatin1(control) << QString::fromLatin1(picture)
            << at << shown << QString::fromLatin1(background);
    };
    row("drill", "PictureBox1", "tick", { 0, 0 }, { 29, 32 }, "window");
    // The ship's 49 x 49 box cuts off the 60 x 60 picture, and the field's border its three bottom rows;
    // the saucer sits inside a border, the field showing round it; the globe is cut at the bottom of its box.
    row("game", "Shape1", "fighter-lit", { 0, 0 }, { 49, 46 }, "black");
    row("game", "Picture5", "saucer", { 1, 1 }, { 45, 22 }, "black");
    row("game", "Picture6", "globe", { 0, 0 }, { 28, 25 }, "black");
}

void TestScreenshots::picturesFromTheDrawingForTheScale()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(QPoint, at);
    QFETCH(QSize, shown);
    QFETCH(QString, background);
    auto *widget = windowtest::child<QWidget>(window(name), qPrintable(control));
    QVERIFY(widget);
    const QImage painted = opaque(shot(name).copy(QRect(devicePoint(widget, at), shown * m_scale)));

    // Pixel for pixel the drawing made for this scale.
    const QColor behind = namedColour(background);
    QCOMPARE(painted, composed(pictureFile(picture, m_scale), behind, shown * m_scale));

    // And not the plain drawing enlarged, by repeating pixels or by blending them.
    if (m_scale > 1) {
        const QImage plain = composed(pictureFile(picture, 1), behind, shown);
        QVERIFY(
            painted != opaque(plain.scaled(shown * m_scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        QVERIFY(painted
            != opaque(plain.scaled(shown * m_scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
}

void TestScreenshots::pictureFollowsTheSurfacePaintedOn()
{
    // Rendered into an image of another scale than the screen's (a window moved to another screen, a
    // printout), a picture box paints the drawing that suits that image, not the screen's one resized.
    auto *tick = windowtest::child<QWidget>(m_drill->form, "PictureBox1");
    QVERIFY(tick);
    const int other = m_scale == 1 ? 2 : 1;
    QImage image(tick->size() * other, QImage::Format_RGB32);
    image.setDevicePixelRatio(other);
    tick->render(&image);
    const QSize size = QSize(29, 32) * other;
    QCOMPARE(opaque(image.copy(QRect(QPoint(0, 0), size))),
        composed(pictureFile(QStringLiteral("tick"), other), namedColour(QStringLiteral("window")), size));
}

void TestScreenshots::gameBordersOnePixelWideAtAnyScale()
{
    // The play field's sunken border is one device-independent pixel wide on every side: dark above and
    // left, white below and right, the black field right inside it.
    auto *field = windowtest::child<QWidget>(m_game.data(), "Picture4");
    QVERIFY(field);
    const QImage &image = m_gameShot;
    const QRect box = scaled(QRect(field->mapTo(m_game.data(), QPoint(0, 0)), field->size()), m_scale);
    const int s = m_scale;
    const QPoint across = devicePoint(field, { 121, 66 }); // clear of stars and sprites
    for (int i = 0; i < s; ++i) {
        QCOMPARE(QColor(image.pixel(across.x(), box.top() + i)), borderShadow);
        QCOMPARE(QColor(image.pixel(box.left() + i, across.y())), borderShadow);
        QCOMPARE(QColor(image.pixel(across.x(), box.bottom() - i)), white);
        QCOMPARE(QColor(image.pixel(box.right() - i, across.y())), white);
    }
    QCOMPARE(QColor(image.pixel(across.x(), box.top() + s)), black);
    QCOMPARE(QColor(image.pixel(box.left() + s, across.y())), black);
    QCOMPARE(QColor(image.pixel(across.x(), box.bottom() - s)), black);
    QCOMPARE(QColor(image.pixel(box.right() - s, across.y())), black);
}

void TestScreenshots::textDrawnAtScreenResolution()
{
    if (m_scale == 1)
        QSKIP("a plain screen has no finer pixels to draw text on");
    // The top number, 48-point figures: drawn on the scaled screen at twice the size of the same box
    // drawn into a plain image, and with edges finer than the plain image's pixels.
    auto *number = windowtest::child<QWidget>(m_drill->form, "txtlblNumber1");
    QVERIFY(number);
    const QImage painted
        = opaque(m_drillShot.copy(QRect(devicePoint(number, { 0, 0 }), number->size() * m_scale)));
    QImage plain(number->size(), QImage::Format_RGB32);
    number->render(&plain);

    const QRgb paper = painted.pixel(0, 0);
    const QRect ink = inkBounds(painted, paper);
    const QRect plainInk = inkBounds(plain, plain.pixel(0, 0));
    QVERIFY(!ink.isEmpty() && !plainInk.isEmpty());
    const QRect doubled = scaled(plainInk, m_scale);
    const int slack = m_scale; // glyphs are placed to the nearest pixel at each size
    QVERIFY2(qAbs(ink.left() - doubled.left()) <= slack && qAbs(ink.top() - doubled.top()) <= slack
            && qAbs(ink.width() - doubled.width()) <= 2 * slack
            && qAbs(ink.height() - doubled.height()) <= 2 * slack,
        qPrintable(QStringLiteral("ink %1,%2 %3x%4, plain ink doubled %5,%6 %7x%8")
                       .arg(ink.left())
                       .arg(ink.top())
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(doubled.left())
                       .arg(doubled.top())
                       .arg(doubled.width())
                       .arg(doubled.height())));
    // Text enlarged from the plain size would fill whole 2 x 2 blocks; a figure drawn for the screen has
    // edges inside many of them.
    const int mixed = mixedBlocks(painted);
    QVERIFY2(mixed >= 20, qPrintable(QString::number(mixed)));
}

void TestScreenshots::iconDrawnForTheScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const char *name : { "drill", "game" })
        for (int size : { 16, 32 })
            QTest::addRow("%s %d", name, size) << QString::fromLatin1(name) << size;
}

void TestScreenshots::iconDrawnForTheScale()
{
    // A title bar's icon of 16 or 32 device-independent pixels is the drawing of that many screen pixels,
    // whichever sizes the desktop asked for before (a title bar, a task bar, a window switcher).
    QFETCH(QString, name);
    QFETCH(int, size);
    const QIcon icon = window(name)->windowIcon();
    for (int asked : { 16, 32, 48 })
        icon.pixmap(QSize(asked, asked), m_scale);
    QImage shown = icon.pixmap(QSize(size, size), m_scale).toImage();
    shown.setDevicePixelRatio(1);
    const QImage drawn(QStringLiteral(":/icons/zorbly-flashcards-%1.png").arg(size * m_scale));
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
}

ZORBLY_WINDOW_TEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
