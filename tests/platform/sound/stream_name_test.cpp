#include "platform/sound/stream_name.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace {

constexpr const char* kPipeWire = "PIPEWIRE_ALSA";
constexpr const char* kPulse = "PULSE_PROP_OVERRIDE_application.name";

bool named() { return qEnvironmentVariableIsSet(kPipeWire) && qEnvironmentVariableIsSet(kPulse); }
bool unnamed() {
    return !qEnvironmentVariableIsSet(kPipeWire) && !qEnvironmentVariableIsSet(kPulse);
}

// The names leave on the interface thread, from its queue.
void forget() {
    platform::forgetSoundStreamNames();
    QCoreApplication::sendPostedEvents();
}

// A stream that opens again after its server failed needs the names as much as the first
// one; a newer tone may be named while it opens, and the names stay until both have tried.
TEST(StreamNames, StayUntilEveryStreamTheyWereSetForHasTriedToOpen) {
    qunsetenv(kPipeWire);
    qunsetenv(kPulse);
    platform::nameSoundStreams("Orb \"avel\"");
    const QByteArray pipeWire = qgetenv(kPipeWire), pulse = qgetenv(kPulse);
    EXPECT_EQ(pipeWire, "{ application.name = \"Orb \\\"avel\\\"\" }");
    EXPECT_EQ(pulse, "Orb \"avel\"");
    forget();
    EXPECT_TRUE(unnamed());

    platform::nameSoundStreamsAgain();
    platform::nameSoundStreamsAgain();
    EXPECT_EQ(qgetenv(kPipeWire), pipeWire);
    EXPECT_EQ(qgetenv(kPulse), pulse);
    forget();
    EXPECT_TRUE(named()) << "the second stream has yet to open";
    forget();
    EXPECT_TRUE(unnamed());
}

TEST(StreamNames, LeaveTheUsersOwnAsTheyAre) {
    qputenv(kPulse, "Mine");
    qunsetenv(kPipeWire);
    platform::nameSoundStreams("Orbavel");
    forget();
    platform::nameSoundStreamsAgain();
    EXPECT_EQ(qgetenv(kPulse), "Mine");
    forget();
    EXPECT_EQ(qgetenv(kPulse), "Mine");
    EXPECT_FALSE(qEnvironmentVariableIsSet(kPipeWire));
}

}  // namespace
