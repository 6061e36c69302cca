// QuorinClient: the program's entry and its one application object.
#include "CQuorinClientApp.h"
#include "ShellBusinesses.h"

#include "AfxWinMain.h"

CQuorinClientApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
