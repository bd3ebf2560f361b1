// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to virtual-key codes, with the keypad in both Num Lock states as X11 delivers it.
#include "test_registry.h"
#include "services/input/virtual_keys.h"

#include <QKeyEvent>
#include <QTest>

// Each slot's data table goes through VirtualKeyFromQt and is checked against the expected code;
// mainKeyboard runs keypad's body, so both tables must keep the same three columns with the same
// names and types.
class VirtualKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Every keypad key gives one code per Num Lock state, whatever modifier is held: the digits
    // with Num Lock on, the dedicated keys' codes with it off (keypad 5 as Clear).
    void keypad_data()
    {
        // The key and the expected code are plain ints, so rows can hold sums such as Qt::Key_0 +
        // digit, a bare 0 for no key, and 0 for no code.
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expected");

        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        // Both the Qt key and the expected code are built by adding the digit to a base: digit 3
        // gives Qt::Key_0 + 3 and expects VK_NUMPAD0 + 3.
        for (int digit = 0; digit <= 9; ++digit) {
            QTest::addRow("num lock on: keypad %d", digit)
                << int(Qt::Key_0 + digit) << keypad << int(VK_NUMPAD0 + digit);
        }
        QTest::newRow("num lock on: keypad .") << int(Qt::Key_Period) << keypad << int(VK_DECIMAL);
        QTest::newRow("num lock on: keypad *")
            << int(Qt::Key_Asterisk) << keypad << int(VK_MULTIPLY);
        QTest::newRow("num lock on: keypad Enter")
            << int(Qt::Key_Enter) << keypad << int(VK_RETURN);
        // Ctrl and Alt leave a Num Lock on digit as the keypad digit, unlike Shift below, where
        // X11 itself reports the navigation key.
        QTest::newRow("num lock on: Ctrl+keypad 4")
            << int(Qt::Key_4) << (keypad | Qt::ControlModifier) << int(VK_NUMPAD4);
        QTest::newRow("num lock on: Alt+keypad 5")
            << int(Qt::Key_5) << (keypad | Qt::AltModifier) << int(VK_NUMPAD5);
        // Shift with Num Lock on turns the keypad back into its Num Lock off keys.
        QTest::newRow("num lock on: Shift+keypad 4")
            << int(Qt::Key_Left) << (keypad | Qt::ShiftModifier) << int(VK_LEFT);

        // With Num Lock off the keypad arrives as navigation keys carrying the keypad modifier;
        // the expected codes match those of the dedicated keys, so the modifier does not turn them
        // into keypad digits.
        QTest::newRow("num lock off: keypad 4") << int(Qt::Key_Left) << keypad << int(VK_LEFT);
        QTest::newRow("num lock off: keypad 8") << int(Qt::Key_Up) << keypad << int(VK_UP);
        QTest::newRow("num lock off: keypad 6") << int(Qt::Key_Right) << keypad << int(VK_RIGHT);
        QTest::newRow("num lock off: keypad 2") << int(Qt::Key_Down) << keypad << int(VK_DOWN);
        QTest::newRow("num lock off: keypad 5") << int(Qt::Key_Clear) << keypad << int(VK_CLEAR);
        QTest::newRow("num lock off: keypad 7") << int(Qt::Key_Home) << keypad << int(VK_HOME);
        QTest::newRow("num lock off: keypad 1") << int(Qt::Key_End) << keypad << int(VK_END);
        QTest::newRow("num lock off: keypad 9") << int(Qt::Key_PageUp) << keypad << int(VK_PRIOR);
        QTest::newRow("num lock off: keypad 3") << int(Qt::Key_PageDown) << keypad << int(VK_NEXT);
        QTest::newRow("num lock off: keypad 0") << int(Qt::Key_Insert) << keypad << int(VK_INSERT);
        QTest::newRow("num lock off: keypad .") << int(Qt::Key_Delete) << keypad << int(VK_DELETE);
        // Any modifier held with a Num Lock off key leaves its code unchanged.
        QTest::newRow("num lock off: Ctrl+keypad 5")
            << int(Qt::Key_Clear) << (keypad | Qt::ControlModifier) << int(VK_CLEAR);
        QTest::newRow("num lock off: Shift+Alt+keypad 2")
            << int(Qt::Key_Down) << (keypad | Qt::ShiftModifier | Qt::AltModifier) << int(VK_DOWN);
    }
    void keypad()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expected);
        // The result is cast to int to compare with the int column; an expected 0 means the key
        // has no code.
        QCOMPARE(int(VirtualKeyFromQt(qtKey, modifiers)), expected);
    }

    // The main keyboard: the keypad modifier is what tells a digit-row 4 from keypad 4; letters
    // keep their upper-case code under Shift; punctuation has no layout-free code.
    void mainKeyboard_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expected");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << int(VK_LEFT);
        QTest::newRow("Ctrl+Right")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << int(VK_RIGHT);
        QTest::newRow("Space") << int(Qt::Key_Space) << none << int(VK_SPACE);
        QTest::newRow("Shift+Space")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(VK_SPACE);
        QTest::newRow("Return") << int(Qt::Key_Return) << none << int(VK_RETURN);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << int(VK_ESCAPE);
        QTest::newRow("F1") << int(Qt::Key_F1) << none << int(VK_F1);
        QTest::newRow("F3") << int(Qt::Key_F3) << none << int(VK_F3);
        // The same Qt::Key_4 without the keypad modifier gives the character '4' rather than
        // VK_NUMPAD4, as the Num Lock on keypad 4 row above gets.
        QTest::newRow("digit row 4") << int(Qt::Key_4) << none << int('4');
        QTest::newRow("A") << int(Qt::Key_A) << none << int('A');
        QTest::newRow("Shift+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << int('Z');
        QTest::newRow("Meta+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                 << int(VK_UP);
        QTest::newRow("Clear key") << int(Qt::Key_Clear) << none << int(VK_CLEAR);
        // Period and exclamation mark sit in different places on different layouts, so they map to
        // 0, while the keypad period with Num Lock on has VK_DECIMAL.
        QTest::newRow("period") << int(Qt::Key_Period) << none << 0;
        QTest::newRow("exclamation mark") << int(Qt::Key_Exclam) << none << 0;
        QTest::newRow("unknown key") << int(Qt::Key_unknown) << none << 0;
        // A key value of 0, as well as Qt::Key_unknown, must also give 0.
        QTest::newRow("no key") << 0 << none << 0;
    }
    // QFETCH reads the data of the test function that is running, so this reuses keypad's checks
    // on mainKeyboard_data's rows.
    void mainKeyboard() { keypad(); }

    // The event overload reads the key and its modifiers from the event.
    void fromEvent()
    {
        // Keypad 5 with Num Lock off comes as Qt::Key_Clear, and it should give VK_CLEAR as in the
        // table.
        const QKeyEvent keypad5(QEvent::KeyPress, Qt::Key_Clear, Qt::KeypadModifier);
        QCOMPARE(VirtualKeyFromQt(keypad5), VK_CLEAR);
        const QKeyEvent keypad4(
            QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier | Qt::ControlModifier);
        QCOMPARE(VirtualKeyFromQt(keypad4), VK_NUMPAD4);
        // This event carries the text "4" as well, yet the expected code is the same '4' the key
        // alone gives in the digit row 4 row.
        const QKeyEvent digit4(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
        QCOMPARE(VirtualKeyFromQt(digit4), quint16('4'));
    }
};

STAKKO_TEST(VirtualKeysTest)
#include "tst_virtual_keys.moc"
