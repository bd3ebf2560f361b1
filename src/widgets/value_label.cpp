// SPDX-License-Identifier: GPL-3.0-or-later
// ValueLabel and the accessible interface that names it by its caption and number and gives the
// number as its value.
#include "widgets/value_label.h"

#include <QAccessibleWidget>

namespace {
// One observer serves every ValueLabel; until one is set, it is empty and setText skips it.
std::function<void(QAccessibleEvent *)> &observer()
{
    static std::function<void(QAccessibleEvent *)> instance;
    return instance;
}

class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ValueLabelAccessible(ValueLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is replaced, for example "Score: 120"; every other text role comes from
        // QAccessibleWidget.
        if (t == QAccessible::Name)
            return label()->caption() + QStringLiteral(": ") + label()->text();
        return QAccessibleWidget::text(t);
    }

    // Exposes the value interface from this same object, so a reader can query the number through
    // it.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text that is not a whole number reads as 0.
    QVariant currentValue() const override { return label()->text().toInt(); }
    // The value is read-only; requests to set it are ignored.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ValueLabel *label() const { return static_cast<const ValueLabel *>(widget()); }
};

QAccessibleInterface *valueLabelFactory(const QString &className, QObject *object)
{
    // Qt asks the factory about every object. Only ValueLabel widgets are answered here; returning
    // null leaves all others to Qt's usual interfaces.
    if (className == QLatin1String("ValueLabel") && object && object->isWidgetType())
        return new ValueLabelAccessible(static_cast<ValueLabel *>(object));
    return nullptr;
}
} // namespace

ValueLabel::ValueLabel(
    const QString &caption, const QString &description, const QString &text, QWidget *parent)
    : QLabel(text, parent), m_caption(caption)
{
    // The function-local static makes the factory install once per process, when the first label
    // is built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(valueLabelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleDescription(description);
}

void ValueLabel::setText(const QString &text)
{
    // An unchanged text returns early, so no value-change event is sent.
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    // The event carries the new text as an int (0 if it is not a number). The test observer sees
    // it before assistive technology does.
    QAccessibleValueChangeEvent event(this, text.toInt());
    if (observer())
        observer()(&event);
    QAccessible::updateAccessibility(&event);
}

void SetValueLabelObserver(std::function<void(QAccessibleEvent *)> newObserver)
{
    // An empty function tests false in setText, so passing nullptr here stops the notices.
    observer() = std::move(newObserver);
}
