#pragma once

#include <QImage>

// The program's icon: a rolled blue scroll with a quill, opaque 24-bit.
namespace ProgramIcon {

QImage draw(int width, int height);

} // namespace ProgramIcon
