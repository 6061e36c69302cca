#include "CMessage.h"

// Out of line so the vtable and type information live in this library.
CMessage::~CMessage() = default;
