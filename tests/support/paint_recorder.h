#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "platform/application/application.h"

// Records the paint events a widget receives: how many, and the region they covered.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }

    int count() const { return count_; }

    // What the widget repainted while the pending events were handled.
    QRegion repaintedByPendingEvents() {
        painted_ = QRegion();
        platform::Application::processMessages();
        return painted_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count_;
            painted_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    int count_ = 0;
    QRegion painted_;
};
