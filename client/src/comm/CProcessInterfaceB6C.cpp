/*
 * Only binds route B6C and its name. Init, framing and decoding all come from the base classes.
 */
#include "CProcessInterfaceB6C.h"

CProcessInterfaceB6C::CProcessInterfaceB6C() : CProcessInterfaceShort(ShortFrame::ERoute::B6C, "CProcessInterfaceB6C")
{
}
