#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class QKeyEvent;

namespace platform {

// Makes a held Enter or Space one press, for a window's key events. The desktop repeats a
// held key as pairs of release and press with one time stamp; Qt marks most pairs as
// repeats but misses some when the program is busy, and those would click again. So each
// release of these keys is held back a moment, and dropped with its press when that press
// turns out to be its pair.
class KeyRepeatFilter : public QObject {
public:
    explicit KeyRepeatFilter(QObject* parent);
    ~KeyRepeatFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliverHeldRelease();

    QTimer settle_;
    std::unique_ptr<QKeyEvent> heldRelease_;
    QObject* heldFor_ = nullptr;
    bool delivering_ = false;
};

}  // namespace platform
