#pragma once

#include <QWidget>

namespace platform {

// A container drawn with a raised outer and a lowered inner one-pixel bevel.
class Panel : public QWidget {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
