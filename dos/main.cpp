// Ambrith: the program in the machine's window.
#include "dos/Program.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"

int main(int argc, char** argv)
{
    if (!CanOpenDisplay(argc, argv)) {
        RtReportNoDriver();
        return 0;
    }
    TMachineApplication application(argc, argv);
    StartMachineWindow();
    int code = 0;
    try {
        code = ProgramMain();
    } catch (const TMachineClosed&) {
        code = 0;  // the window was closed: the run ends as after QUIT
    }
    StopMachineWindow();
    return code;
}
