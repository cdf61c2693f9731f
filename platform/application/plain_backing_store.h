#pragma once

namespace platform {

// While it lives, Qt's X connection is told to send frames through the socket rather than
// from shared memory, unless the user has set the variable that says so: theirs is left as
// it is. Qt reads it once, when it connects to the display, so the choice lives only around
// that start: the programs the game opens later (the browser) inherit nothing of it.
//
// Why: before each paint over a part of its shared image that it has sent, Qt's shared-memory
// backing store waits for the X server to answer (a round trip, the thread asleep for it),
// and every move of the Moon's tile paints over the tile just sent. Through the socket a
// frame is a copy of a few tiles, and the server keeps the window's pixels itself.
class PlainBackingStore {
public:
    PlainBackingStore();
    ~PlainBackingStore();
    PlainBackingStore(const PlainBackingStore&) = delete;
    PlainBackingStore& operator=(const PlainBackingStore&) = delete;

private:
    bool set_ = false;
};

}  // namespace platform
