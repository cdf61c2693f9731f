/*
 * Sets an environment variable for the object's lifetime.
 */
#include "plain_backing_store.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

namespace {

const char* const kNoSharedMemory = "QT_XCB_NO_MITSHM";

}  // namespace

// A variable present but empty also counts as set, and stays.
PlainBackingStore::PlainBackingStore() : set_(!qEnvironmentVariableIsSet(kNoSharedMemory)) {
    if (set_) qputenv(kNoSharedMemory, QByteArray("1"));
}

PlainBackingStore::~PlainBackingStore() {
    if (set_) qunsetenv(kNoSharedMemory);
}

}  // namespace platform
