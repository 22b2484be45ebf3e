#include "controls/WindowKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace cp {
namespace {

bool isWritableMultiLine(const QWidget* w) {
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    return false;
}

// A cell editor lives inside its view; Enter there commits the cell, not the field.
bool isInItemView(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    return false;
}

constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int combined(Qt::KeyboardModifiers modifiers, int key) {
    // The keypad's Enter is the same key to the user as Return.
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    return QKeyCombination(modifiers & kCommandModifiers, Qt::Key(key)).toCombined();
}

} // namespace

WindowKeys::WindowKeys(QWidget* window)
    : QObject(window)
    , window_(window) {
    watch(window_);
}

void WindowKeys::bind(const QKeySequence& key, QAbstractButton* button) {
    bindings_.insert(keyOf(key), Binding{button, {}});
}

void WindowKeys::bind(const QKeySequence& key, std::function<void()> action) {
    bindings_.insert(keyOf(key), Binding{nullptr, std::move(action)});
}

void WindowKeys::unbind(const QKeySequence& key) {
    bindings_.remove(keyOf(key));
}

bool WindowKeys::isBound(const QKeySequence& key) const {
    return bindings_.contains(keyOf(key));
}

int WindowKeys::keyOf(const QKeyEvent& key) {
    return combined(key.modifiers(), key.key());
}

int WindowKeys::keyOf(const QKeySequence& key) {
    if (key.isEmpty())
        return 0;
    return combined(key[0].keyboardModifiers(), key[0].key());
}

QWidget* WindowKeys::focusedWidget() const {
    QWidget* focused = window_->focusWidget();
    return focused ? focused : window_;
}

void WindowKeys::watch(QObject* object) {
    object->installEventFilter(this);
    for (QWidget* child : object->findChildren<QWidget*>())
        child->installEventFilter(this);
}

WindowKeys::Handling WindowKeys::handlingFor(const QKeyEvent& key, const Binding** binding) const {
    QWidget* focused = focusedWidget();
    const bool enter = (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
                       !(key.modifiers() & kCommandModifiers);
    if (enter && isWritableMultiLine(focused))
        return Handling::None;
    if (auto it = bindings_.constFind(keyOf(key)); it != bindings_.constEnd()) {
        *binding = &it.value();
        return Handling::Binding;
    }
    if (!enter || !enterMoves_ || isInItemView(focused, window_))
        return Handling::None;
    if (qobject_cast<QPushButton*>(focused))
        return Handling::PressButton;
    return Handling::NextField;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(child);
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }

    // Keys of pop-ups and dialogs that are children of this window belong to those windows.
    // The decision rests on the focused widget, not on the receiver, so a key that a child
    // ignores and passes up to its parent is not handled differently the second time.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const Binding* binding = nullptr;
    const Handling handling = handlingFor(*key, &binding);
    if (handling == Handling::None)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key so that no menu or application shortcut takes it first.
        event->accept();
        return true;
    }

    QWidget* focused = focusedWidget();
    switch (handling) {
    case Handling::Binding:
        if (!key->isAutoRepeat())
            run(*binding);
        break;
    case Handling::PressButton:
        static_cast<QPushButton*>(focused)->click();
        break;
    case Handling::NextField:
        moveToNextField(focused);
        break;
    case Handling::None:
        break;
    }
    return true;
}

void WindowKeys::run(const Binding& binding) const {
    if (binding.action) {
        // A copy, since the action may rebind keys or close the window.
        const auto action = binding.action;
        action();
        return;
    }
    QAbstractButton* button = binding.button;
    if (button && button->isEnabled() && button->isVisibleTo(window_))
        button->click();
}

void WindowKeys::moveToNextField(QWidget* from) const {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window_ || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace cp
