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

// What the picture's header allows before anything is decoded.
enum class PictureCheck {
  kDecode,      // nothing against it: the reader decodes it
  kClaimsMore,  // it claims more pixels than its bytes hold
  kTooLarge,    // more pixels than the window takes, whatever the form
};
// An uncompressed BMP claims more when its pixel rows end before the last
// pixel, or when its bit count is none the form has; a run-length BMP when
// its stream does not draw the picture to its end-of-picture escape; any
// other picture when it has more pixels than the densest encoding of its
// form puts in its bytes. Such a picture would only decode into rows it does
// not hold. A picture too large for the window is refused by its size at
// once: its pixels at four bytes each exceed the image reader's allocation
// limit.
PictureCheck CheckPictureHeader(QImageReader& reader);

// Decodes a picture (BMP, JPEG or any format the image reader knows, found
// from its bytes) into rows of blue, green and red bytes kept in `storage`.
// False when the bytes are no picture it can decode, or when its header
// claims more pixels than the bytes hold or more than the window takes.
bool DecodePictureBytes(const QByteArray& bytes, std::vector<uint8_t>& storage, PixelRows& out);
// The same for a file; false also when the file cannot be read. A file whose
// header claims more pixels than it holds is named in a message (98232); one
// too large for the window ends without a word, as a picture that does not
// load.
bool DecodePictureFile(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out);

// The preview's pixels as a 160 x 128 picture.
QImage PreviewImage(const PicturePreview& preview);

}  // namespace radiolink
