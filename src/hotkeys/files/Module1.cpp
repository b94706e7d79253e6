#include "Module1.h"

namespace Module1 {

qint16 keysChanged = False;

} // namespace Module1
