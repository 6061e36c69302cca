/*
 * Turns login session values into display texts through the code tables and settings files.
 */
#include "SessionText.h"

#include "CodeTables.h"
#include "SessionInfo.h"
#include "SettingsFiles.h"

CString CertTypeName()
{
    return CertTypeNameOf(CString(sessionInfo.certType));
}

CString GetServerEntry()
{
    return CSettingsFiles::ServerEntry(CString(sessionInfo.bankNo));
}
