// ManageHandler - the management transaction handler the account-management
// pages send on: the program's set (ShellBusinesses::management) when it has
// one, else the one global handler.
//
// Threading: user-interface thread only.
#pragma once

class CTranHandler;

CTranHandler* ManageHandler();
