#pragma once

#include <QColor>
#include <QLabel>

namespace platform {

// A text label with a text colour of its own.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Label(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
};

}  // namespace platform
