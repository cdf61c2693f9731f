#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace platform {

// How long a screen reader takes to say the words at the speed it starts with, rather over
// than under: 60 ms a character, 440 ms more a digit (French numbers say long: 99 is
// "quatre-vingt-dix-neuf") and 400 ms for the pause that closes a sentence.
std::uint32_t speakingTimeMs(const QString& words);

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

    // Whether the last news may still be being said, judged by its speaking time on the tick
    // counter: news that can wait asks first, so that it does not cut the last one short.
    bool speaking() const;

    // The words of the last news, which the notification bears as its name.
    QString words() const { return words_; }
    QWidget* notice() const { return notice_; }

signals:
    // Each piece of news as it goes out, for those who keep a record of it.
    void told(const QString& words);

private:
    QWidget* notice_;
    QString words_;
    std::uint32_t toldMs_ = 0;
    std::uint32_t speakingMs_ = 0;
};

}  // namespace platform
