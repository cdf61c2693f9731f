#pragma once

#include <QProgressBar>

namespace platform {

// A gauge drawn as a smooth bar, with no text. It shows every change of its position:
// Qt's own bar waits until a change spans one of its chunks, so a one-unit step of a
// hundred went unseen.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);
};

}  // namespace platform
