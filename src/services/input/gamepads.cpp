// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepads: the module's events, brought to the window's thread, made into key presses.
#include "services/input/gamepads.h"

#include "services/input/pad_devices.h"
#include "services/run_time_module.h"
#include "core/stakko_config.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

// QtGui's entry for a key that the window system reports, as a platform's keyboard hands it over:
// the shortcut map, popups, modal dialogs and the focused widget then take it as a key the player
// pressed. Qt's test library declares it in its public header (qtestkeyboard.h) and calls it from
// code compiled into test programs; its symbol is versioned Qt_6, but it is no documented
// interface. It is declared weak, so that a QtGui without it still loads the game: the entry is
// then null, and the pads press their keys through the application's own event delivery.
Q_GUI_EXPORT __attribute__((weak)) void qt_handleKeyEvent(QWindow *window, QEvent::Type type,
    int key, Qt::KeyboardModifiers modifiers, const QString &text, bool autoRepeat, ushort count);

namespace {
// The text a key types, as the keyboard's own event carries it.
QString keyText(QKeyCombination key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        break;
    }
    if (key.key() >= Qt::Key_Space && key.key() <= Qt::Key_AsciiTilde
        && !(key.keyboardModifiers() & ~Qt::KeypadModifier))
        return QString(QChar(int(key.key())));
    return {};
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Gamepads::Gamepads(QWidget *window, PadKeyMap keyFor)
    : m_window(window), m_keyFor(std::move(keyFor)), m_repeatTimer(new QTimer(this))
{
    m_repeatTimer->setObjectName(QStringLiteral("PadRepeatTimer"));
    m_repeatTimer->setSingleShot(true);
    m_repeatTimer->setTimerType(Qt::PreciseTimer);
    connect(m_repeatTimer, &QTimer::timeout, this, &Gamepads::deliverDueRepeats);
}

Gamepads::~Gamepads()
{
    // Ends the module's thread before anything it reports could be handled.
    m_source.reset();
}

void Gamepads::start()
{
    if (m_watch || m_source)
        return;
    m_watch = new PadDeviceWatch(QStringLiteral("/dev/input"), this);
    connect(m_watch, &PadDeviceWatch::padMayHaveCome, this, &Gamepads::loadModule);
    if (m_watch->lookNowAndWatch())
        loadModule();
}

void Gamepads::loadModule()
{
    if (m_watch) {
        // From here on the module hears of every pad itself.
        m_watch->deleteLater();
        m_watch = nullptr;
    }
    if (m_source)
        return;
    const auto make = reinterpret_cast<MakeGamepadSource>(
        ResolveModuleEntry(QString::fromLatin1(StakkoConfig::GamepadModuleFile),
            MakeGamepadSourceSymbol, m_moduleFile));
    if (!make)
        return;
    m_source.reset(make([this](const PadEvent &event) {
        QMetaObject::invokeMethod(
            this, [this, event] { handle(event); }, Qt::QueuedConnection);
    }));
}

void Gamepads::setClock(std::function<qint64()> nowMs)
{
    m_clock = std::move(nowMs);
}

qint64 Gamepads::now() const
{
    return m_clock ? m_clock() : steadyMs();
}

void Gamepads::handle(const PadEvent &event)
{
    const int padsBefore = m_state.padCount();
    for (const PadState::Change &change : m_state.apply(event)) {
        if (change.down)
            press(change.pad, change.button);
        else
            letGo(change.pad, change.button);
    }
    if (m_state.padCount() != padsBefore)
        emit padsChanged(m_state.padCount());
    if (m_eventObserver)
        m_eventObserver(event);
}

std::optional<PadContext> Gamepads::context() const
{
    if (!m_window || QGuiApplication::applicationState() != Qt::ApplicationActive
        || !QGuiApplication::focusWindow())
        return std::nullopt;
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return std::nullopt;
    if (active == m_window)
        return PadContext::Game;
    if (active == QApplication::activeModalWidget())
        return PadContext::Dialog;
    return std::nullopt;
}

void Gamepads::press(int pad, PadButton button)
{
    const std::optional<PadContext> where = context();
    if (!where)
        return;
    const std::optional<PadKey> key = m_keyFor(button, *where);
    if (!key)
        return;
    m_pressedAs[{pad, button}] = key->key;
    // A key another button holds already is not pressed again, as a key cannot be.
    if (++m_holders[key->key.toCombined()] > 1)
        return;
    if (key->repeats)
        startRepeat(key->key);
    deliver(key->key, true, false);
}

void Gamepads::letGo(int pad, PadButton button)
{
    const auto pressed = m_pressedAs.find({pad, button});
    if (pressed == m_pressedAs.end())
        return;
    const QKeyCombination key = pressed->second;
    m_pressedAs.erase(pressed);
    if (--m_holders[key.toCombined()] > 0)
        return;
    m_holders.erase(key.toCombined());
    if (m_repeatKey == key)
        stopRepeat();
    // The key comes up wherever the keys go now, as the keyboard's would.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        deliver(key, false, false);
}

bool Gamepads::windowSystemEntryPresent()
{
    return qt_handleKeyEvent != nullptr;
}

void Gamepads::setWindowSystemEntry(bool use)
{
    m_windowSystemEntry = use && windowSystemEntryPresent();
}

void Gamepads::deliver(QKeyCombination key, bool press, bool autoRepeat)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return;
    const QEvent::Type type = press ? QEvent::KeyPress : QEvent::KeyRelease;
    if (m_windowSystemEntry) {
        qt_handleKeyEvent(
            window, type, int(key.key()), key.keyboardModifiers(), keyText(key), autoRepeat, 1);
    } else {
        // Sent by the program rather than the window system, a key press goes to the shortcuts
        // first too (QApplication does that for a key sent to a widget), then to the widget with
        // the focus in the active window, or the active popup.
        QWidget *receiver = QApplication::activePopupWidget();
        if (!receiver)
            receiver = QApplication::focusWidget();
        if (!receiver)
            receiver = QApplication::activeWindow();
        if (!receiver)
            return;
        QKeyEvent event(type, int(key.key()), key.keyboardModifiers(), keyText(key), autoRepeat, 1);
        QApplication::sendEvent(receiver, &event);
    }
    if (m_observer)
        m_observer(key, press, autoRepeat);
}

void Gamepads::startRepeat(QKeyCombination key)
{
    m_repeat = DesktopKeyboardRepeat();
    if (!m_repeat.on) {
        stopRepeat();
        return;
    }
    m_repeatKey = key;
    m_nextRepeatAt = now() + m_repeat.delayMs;
    m_repeatTimer->start(m_repeat.delayMs);
}

void Gamepads::stopRepeat()
{
    m_repeatKey.reset();
    m_repeatTimer->stop();
}

void Gamepads::deliverDueRepeats()
{
    // A key repeats where it was pressed, and only while that window stays active.
    while (m_repeatKey && context() == PadContext::Game && m_nextRepeatAt <= now()) {
        m_nextRepeatAt += m_repeat.intervalMs;
        deliver(*m_repeatKey, true, true);
    }
    if (!m_repeatKey || context() != PadContext::Game) {
        stopRepeat();
        return;
    }
    m_repeatTimer->start(int(std::max<qint64>(0, m_nextRepeatAt - now())));
}
