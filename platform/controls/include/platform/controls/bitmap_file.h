#pragma once

#include <QByteArrayView>
#include <QImage>

namespace platform {

// The pixels of an uncompressed Windows bitmap with a BITMAPINFOHEADER, 24 bits a pixel or
// 1, 4 or 8 through a palette, as opaque RGB32; a null image for anything else. Read so,
// a picture costs no image reader, which would first list every image plugin installed.
QImage decodeBitmapFile(QByteArrayView bytes);

}  // namespace platform
