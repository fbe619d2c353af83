#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace accessibility {

namespace {

// Set on a text box whose text is read in words.
constexpr const char *operatorProperty = "zorblyOperatorInWords";

/// A single-line text box as screen readers see it: Qt's own reading of it, except that the whole text is
/// one run of text attributes and an operator box reads its operator in words. An editable box can be
/// edited through the editable text interface; a read-only one cannot.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    // The text as read: the box's text, or its operator in words.
    QString spoken() const
    {
        const QString text = box()->text();
        return box()->property(operatorProperty).toBool() ? operatorInWords(text) : text;
    }

    int clamped(int offset) const { return std::clamp(offset, 0, int(spoken().size())); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return spoken();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!box()->isReadOnly())
            box()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // Text.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return spoken().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(spoken().size()); }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // A box has no attributes of its own: its whole text is one run. Qt's own line edit answers an
        // empty run at each offset, in Qt 6.4.2 and 6.8.2 alike, and Orca 43 (Debian 12) then reads "30"
        // as "3"; Orca 48 (Debian 13) reads the text without asking for runs. The whole run is the right
        // answer for any screen reader, so it is given on every Qt version.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), boundary, startOffset, endOffset);
    }

    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(at(offset), boundary, startOffset, endOffset);
    }

    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(at(offset), boundary, startOffset, endOffset);
    }

    // Cursor and selection, in the box's own text; an operator read in words has them at its ends.
    int cursorPosition() const override { return clamped(box()->cursorPosition()); }

    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = clamped(box()->selectionStart());
        *endOffset = clamped(box()->selectionEnd());
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    // Geometry, in screen coordinates: where the text lies in the box, as the box aligns it.
    QRect characterRect(int offset) const override
    {
        const QString all = spoken();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const QLineEdit *edit = box();
        const QFontMetrics metrics(edit->font());
        const QRect inside = textArea();
        const int width = metrics.horizontalAdvance(all);
        const Qt::Alignment alignment = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        int left = inside.left();
        if (alignment & Qt::AlignRight)
            left = inside.right() + 1 - width;
        else if (alignment & Qt::AlignHCenter)
            left = inside.left() + (inside.width() - width) / 2;
        const QRect character(left + metrics.horizontalAdvance(all.left(offset)),
            inside.top() + (inside.height() - metrics.height()) / 2,
            metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
        return QRect(edit->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return clamped(box()->cursorPositionAt(box()->mapFromGlobal(point)));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // Editing, for boxes that are not read-only.
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // -2 asks for the cursor's offset.
    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // The box's rectangle less its frame and margins: where QLineEdit lays out its text.
    QRect textArea() const
    {
        const QLineEdit *edit = box();
        constexpr int textMargin = 2; // QLineEdit keeps this much free on either side of its text
        QRect area = edit->rect().marginsRemoved(edit->textMargins());
        if (edit->hasFrame()) {
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            area.adjust(frame, frame, -frame, -frame);
        }
        return area.adjusted(textMargin, 0, -textMargin, 0);
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    if (className != QLatin1String("QWidget"))
        return nullptr;
    if (dynamic_cast<Announcer *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Qt reads a top-level window made of a plain widget as a filler; it is a window with a title.
    if (widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Presses the button it watches on Enter or Return, once for each press of the key.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
};

// Lets a text box that takes the focus from the keyboard select its text only after Qt has reported
// the focus. A box selects its text, and so moves its caret, as it takes the focus; Qt reports the focus
// only afterwards, and Orca, seeing the caret of a focused box move first, makes that box its focus
// without a word and then finds nothing new in the focus report. The box's own handling of the focus
// runs once control is back in the event loop, while the box still has the focus.
class FocusFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || m_replaying || !QAccessible::isActive())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)
            return false;
        QPointer<QWidget> box = static_cast<QWidget *>(watched);
        QMetaObject::invokeMethod(
            this,
            [this, box, reason] {
                if (!box || !box->hasFocus())
                    return;
                QFocusEvent again(QEvent::FocusIn, reason);
                m_replaying = true;
                QCoreApplication::sendEvent(box, &again);
                m_replaying = false;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    bool m_replaying = false;
};

} // namespace

void installInterfaces() { QAccessible::installFactory(interfaceFor); }

QString operatorInWords(const QString &op)
{
    // Spoken between the numbers of a card, as in "7 plus 5".
    //: Spoken by the screen reader between the numbers of a card, as in "7 plus 5": the sign + in words. Not
    //: shown on screen; no limit.
    if (op == u"+")
        return QCoreApplication::translate("accessibility", "plus");
    //: Spoken between the numbers of a card, as in "7 minus 5": the sign - in words. Not shown on screen; no
    //: limit.
    if (op == u"-")
        return QCoreApplication::translate("accessibility", "minus");
    //: Spoken between the numbers of a card, as in "7 times 5": the sign x in words, as children say it. Not
    //: shown on screen; no limit.
    if (op == u"x")
        return QCoreApplication::translate("accessibility", "times");
    //: Spoken between the numbers of a card, as in "8 divided by 4": the sign / in words, as children say it.
    //: Not shown on screen; no limit.
    if (op == u"/")
        return QCoreApplication::translate("accessibility", "divided by");
    return op;
}

void readOperatorInWords(QLineEdit *box) { box->setProperty(operatorProperty, true); }

void pressButtonsWithEnter(QWidget *window)
{
    auto *filter = new EnterPresses(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

void reportFocusFirst(QWidget *window)
{
    auto *filter = new FocusFirst(window);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->installEventFilter(filter);
}

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0); // nothing to see
    hide();
}

void Announcer::say(const QString &message)
{
    if (message.isEmpty())
        return;
    m_waiting << message;
    if (m_waiting.size() == 1)
        QMetaObject::invokeMethod(
            this, [this] { speak(); }, Qt::QueuedConnection);
}

void Announcer::speak()
{
    const QString message = m_waiting.join(u' ');
    m_waiting.clear();
    if (message.isEmpty())
        return;
    // A screen reader speaks a notification as it is shown: shown anew, the same message is spoken again.
    setAccessibleName(message);
    hide();
    show();
}

} // namespace accessibility
