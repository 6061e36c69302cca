// QuorinClient: the program's entry and its one application object.
//
// The businesses whose engines are linked into the program take their
// places in the shell's business set before start-up runs; the others keep
// their stand-ins (ProgramBusinesses.h, ShellBusinesses.h).
#include "CQuorinClientApp.h"
#include "ProgramBusinesses.h"
#include "ShellBusinesses.h"

#include "AfxWinMain.h"

CQuorinClientApp theApp;

int main(int argc, char** argv)
{
    InstallProgramBusinesses(TheBusinesses());
    return AfxWinMain(argc, argv);
}
