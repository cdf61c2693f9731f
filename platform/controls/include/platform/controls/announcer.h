#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

// Tells a screen reader news that happens away from the focus (a countdown, a launch, a
// crash): a notification in the window's status line, which screen readers speak at once
// without moving the focus. Nothing is sent while no assistive technology listens. It takes
// no room in the window and draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // The words are made only when someone will hear them.
    void say(const std::function<QString()>& words);

    // The words of the last news, which the notification bears as its name.
    QString words() const { return words_; }
    QWidget* notice() const { return notice_; }

signals:
    // Each piece of news as it goes out, for those who keep a record of it.
    void told(const QString& words);

private:
    QWidget* notice_;
    QString words_;
};

}  // namespace platform
