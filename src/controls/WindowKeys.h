#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace cp {

// The keyboard conventions of every window in one piece: F-keys (or any key combination)
// press a button or run a routine whichever child has the focus, Enter moves to the next
// field like Tab, Esc runs its binding.
//
//     auto* keys = new cp::WindowKeys(this);
//     keys->bind(Qt::Key_F6, btnGravar);
//     keys->bind(Qt::Key_Escape, btnCancelar);
//     keys->bind(QKeySequence("Ctrl+P"), [this] { imprime(); });
//     keys->setEnterMovesToNextField(true);
//
// Owned by the window. Keys pressed inside another window (a modal dialog opened from this
// one, a combo box's pop-up list) are left alone. A bound button that is disabled does
// not react, and a held key does not repeat the action. Enter is left to writable
// multi-line editors; otherwise an Enter binding wins, then item views keep their Enter,
// then a focused push button is pressed and any other field passes the focus on.
class WindowKeys final : public QObject {
    Q_OBJECT
public:
    explicit WindowKeys(QWidget* window);

    void bind(const QKeySequence& key, QAbstractButton* button);
    void bind(const QKeySequence& key, std::function<void()> action);
    void unbind(const QKeySequence& key);
    bool isBound(const QKeySequence& key) const;

    void setEnterMovesToNextField(bool on) { enterMoves_ = on; }
    bool enterMovesToNextField() const { return enterMoves_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QPointer<QAbstractButton> button;
        std::function<void()> action;
    };
    enum class Handling { None, Binding, NextField, PressButton };

    void watch(QObject* object);
    QWidget* focusedWidget() const;
    Handling handlingFor(const QKeyEvent& key, const Binding** binding) const;
    void run(const Binding& binding) const;
    void moveToNextField(QWidget* from) const;
    static int keyOf(const QKeyEvent& key);
    static int keyOf(const QKeySequence& key);

    QWidget* window_;
    QHash<int, Binding> bindings_;
    bool enterMoves_ = false;
};

} // namespace cp
