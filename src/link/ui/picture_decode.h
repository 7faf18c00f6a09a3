#pragma once

// Picture files to the boot picture's pixel rows and the preview back to a
// picture the window can draw.

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdint>
#include <vector>

#include "link/boot_picture.h"

namespace radiolink {

// Whether the picture's header claims more pixels than its bytes hold: an
// uncompressed BMP whose pixel rows end before the last pixel, or a picture
// of more pixels than the densest encoding of its form puts in its bytes.
// Such a picture would only decode into rows it does not hold.
bool ClaimsMorePixelsThanHeld(QImageReader& reader);

// Decodes a picture (BMP, JPEG or any format the image reader knows, found
// from its bytes) into rows of blue, green and red bytes kept in `storage`.
// False when the bytes are no picture it can decode, or when its header
// claims more pixels than the bytes hold.
bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out);
// The same for a file; false also when the file cannot be read. A file whose
// header claims more pixels than it holds is named in a message (98232).
bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out);

// The preview's pixels as a 160 x 128 picture.
QImage PreviewImage(const PicturePreview& preview);

}  // namespace radiolink
