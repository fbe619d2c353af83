#include "platform/keytracker.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <optional>

namespace platform {
namespace {

std::optional<std::size_t> indexOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return std::size_t(ArrowKey::Left);
    case Qt::Key_Up:
        return std::size_t(ArrowKey::Up);
    case Qt::Key_Right:
        return std::size_t(ArrowKey::Right);
    default:
        return std::nullopt;
    }
}

} // namespace

KeyTracker::KeyTracker(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyTracker::~KeyTracker()
{
    if (auto *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyTracker::query(ArrowKey key)
{
    const auto i = std::size_t(key);
    const bool pressed = m_held[i] || m_pressedSinceQuery[i];
    m_pressedSinceQuery[i] = false;
    return pressed;
}

void KeyTracker::forgetPresses() { m_pressedSinceQuery.fill(false); }

bool KeyTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key event climbs from the focus widget to its parents and passes here at each step;
        // recording it is the same every time. Auto-repeat comes as release and press pairs: skip them.
        if (key->isAutoRepeat())
            break;
        if (const auto i = indexOf(key->key())) {
            const bool down = event->type() == QEvent::KeyPress;
            m_held[*i] = down;
            if (down)
                m_pressedSinceQuery[*i] = true;
        }
        break;
    }
    case QEvent::ApplicationDeactivate:
        m_held.fill(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event); // never swallows an event
}

} // namespace platform
