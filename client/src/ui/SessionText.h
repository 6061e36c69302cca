// SessionText - texts taken from the session values of the login
// (SessionInfo.h):
//   CertTypeName()     the name of the customer's identity-document type
//                      (sessionInfo.certType, see CertTypeNameOf)
//   GetServerEntry()   the welcome text of the account-management page:
//                      server.ini of the logo folder, section "main", key =
//                      sessionInfo.bankNo, default empty, 256-byte buffer
//
// Threading: user-interface thread (where the session values live).
#pragma once

#include "CString.h"

CString CertTypeName();
CString GetServerEntry();
