// PictureCache - the decoded pictures of files, kept per path so that a
// page opened again (and every button sharing one skin picture) does not
// read and decode the same file again.  An entry is used only while the
// file keeps the size and modification time it had when it was read, so a
// changed picture is read anew.  Kept pictures are shared copies (QImage
// shares its pixels until one is changed); the cache holds at most about
// 64 MB of pixels and starts over when more would be kept.
//
// Threading: any thread (one lock).
#pragma once

#include <QImage>
#include <QString>

namespace gdi {

enum class PictureError { None, Unreadable, Undecodable };

// The picture in the file as RGB32, or a null image with the reason.
QImage CachedPicture(const QString& file, PictureError* error = nullptr);

// Forgets every kept picture (tests).
void ClearPictureCache();

}  // namespace gdi
