#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include "image.h"

// A Windows icon file: the 16-colour picture first, as a 4-bit bitmap whose black ground is
// masked out, then each larger copy as a PNG, which Windows reads in icons of any size.
QByteArray icoFile(const QImage& icon, const std::vector<QImage>& largerCopies);
