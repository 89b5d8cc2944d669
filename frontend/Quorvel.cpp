// The program entry: the main window, then the message loop until it closes.
#include <QApplication>

#include "frontend/Main.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Application->Initialize();
    Application->CreateForm(fmMain);
    Application->Run();
    Application->DestroyForms();
    return 0;
}
