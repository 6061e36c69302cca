/*
 * Prefers the program's management handler and falls back to the global glTranHandler.
 */
#include "ManageHandler.h"

#include "GLTranHandler.h"
#include "ShellBusinesses.h"

CTranHandler* ManageHandler()
{
    if (GLTranHandler::CGLTranHandler* h = TheBusinesses().management)
        return h;
    return &glTranHandler;
}
