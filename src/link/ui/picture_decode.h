#pragma once

// Picture files to the boot picture's pixel rows and the preview back to a
// picture the window can draw.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "link/boot_picture.h"

namespace radiolink {

// Decodes a picture (BMP, JPEG or any format the image reader knows, found
// from its bytes) into rows of blue, green and red bytes kept in `storage`.
// False when the bytes are no picture it can decode.
bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out);
// The same for a file; false also when the file cannot be read.
bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out);

// The preview's pixels as a 160 x 128 picture.
QImage PreviewImage(const PicturePreview& preview);

}  // namespace radiolink
