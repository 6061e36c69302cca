// LocalPath.h - the one place where the program's Windows-form paths become
// Linux paths, and back.
//
// ToLocalPath (GBK, Windows form -> UTF-8, Linux form):
//   1. every backslash becomes '/' (the second byte of a double-byte
//      character is never taken for a backslash), runs of separators
//      collapse to one;
//   2. the text is converted from GBK to UTF-8;
//   3. when the path does not exist as written, each component is looked
//      for in its folder without regard to ASCII case ("SKIN/Blue/btn.BMP"
//      finds skin/blue/Btn.bmp); the first component that has no match at
//      all, and everything after it, stay as written (so a file about to be
//      created keeps its own name).  Of several names that differ only in
//      case, the exact one wins, else the first in sorted order.
//   A relative path stays relative (and is looked up from the working
//   folder).
//
// FromLocalPath (UTF-8, Linux form -> GBK, Windows form): '/' becomes '\',
// the text is converted to GBK.  Characters GBK cannot hold become '?'.
//
// Threading: any thread; reads the file system only.
#pragma once

#include <string>
#include <string_view>

namespace mfc {

std::string ToLocalPath(std::string_view windowsPath);
std::string FromLocalPath(std::string_view localPath);

// Step 1 and 2 only: the separators and the encoding, no file-system look-up.
std::string ToLocalPathSyntax(std::string_view windowsPath);

} // namespace mfc
